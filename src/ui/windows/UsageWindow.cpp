#include "ui/windows/UsageWindow.h"

#include "ui/widgets/FormBuilder.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace helmaro {

namespace {

const char* const kUsageText[] = {
    "Helmaro使用方法",
    "",
    "【概要】",
    "本ソフトウエアは、技術開発支援の為のばね設計プログラムです。",
    "また、計算結果の保存、図面化もボタンひとつで出力できます。",
    "",
    "【使用方法】",
    "１． メイン画面より、目的に合わせて引っ張りばね、または圧縮ばねを選択します。",
    "２． 計算画面の、入力項目をすべて入力することにより、計算結果が得られます。",
    "３． 計算画面の、入力項目外は、図面出力時に名称等を印刷するときに使用します。",
    "     また、ファイル保存時は、ばねの名称が自動的にファイル名となります。",
    "４． 計算後、ファイル、印刷ボタンを押すと、計算結果の一覧が出て、保存、印刷を選択します。",
    "     このとき、数値を変更することができます。",
    "",
    "【注意】",
    "本ソフトウエアにて得られた結果は、医療機器等、人命に関わるご使用は絶対にしないでください。",
    "",
    "本ソフトウエアを実行した結果について、作者は、いかなるものについても一切の責任を負いません。",
};

} // namespace

UsageWindow::UsageWindow() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmRead"));
    setWindowTitle(QStringLiteral("使用方法"));
    setClientSize(this, 579, 509);
    centreOnFirstShow(this);

    QStringList lines;
    for (const char* line : kUsageText) {
        lines << QString::fromUtf8(line);
    }
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setGeometry(0, 0, 577, 473);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    m_text->setReadOnly(true);
    m_text->setEnabled(false);
    useDisabledTextGrey(m_text);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* close = new QPushButton(QStringLiteral("戻る"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(496, 480, 81, 25);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace helmaro
