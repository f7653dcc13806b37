/*
 * Shows one fixed page of usage notes, with a single button that closes the window. The page is a
 * text widget stripped of editing, focus, wrapping and scroll bars, so it behaves like a printed
 * sheet.
 */
#include "ui/windows/UsageWindow.h"

#include "core/text/Translation.h"
#include "ui/widgets/FormBuilder.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace helmaro {

namespace {

// The macro only marks the literal for the translation tools. The lookup happens in the
// constructor, under the same context name, because no translator is installed yet when this
// constant is initialised.
const char* const kUsageText = QT_TRANSLATE_NOOP(
    "UsageWindow",
    "Helmaro使用方法\n"
    "\n"
    "【概要】\n"
    "本ソフトウエアは、技術開発支援の為のばね設計プログラムです。\n"
    "また、計算結果の保存、図面化もボタンひとつで出力できます。\n"
    "\n"
    "【使用方法】\n"
    "１． メイン画面より、目的に合わせて引っ張りばね、または圧縮ばねを選択します。\n"
    "２． 計算画面の、入力項目をすべて入力することにより、計算結果が得られます。\n"
    "３． 計算画面の、入力項目外は、図面出力時に名称等を印刷するときに使用します。\n"
    "     また、ファイル保存時は、ばねの名称が自動的にファイル名となります。\n"
    "４． 計算後、ファイル、印刷ボタンを押すと、計算結果の一覧が出て、保存、印刷を選択します。\n"
    "     このとき、数値を変更することができます。\n"
    "\n"
    "【注意】\n"
    "本ソフトウエアにて得られた結果は、医療機器等、人命に関わるご使用は絶対にしないでください。\n"
    "\n"
    "本ソフトウエアを実行した結果について、作者は、いかなるものについても一切の責任を負いません。");

} // namespace

UsageWindow::UsageWindow() : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmRead"));
    setWindowTitle(QCoreApplication::translate("UsageWindow", "使用方法"));
    setClientSize(this, 579, 509);
    centreOnFirstShow(this);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setGeometry(0, 0, 577, 473);
    m_text->setPlainText(QCoreApplication::translate("UsageWindow", kUsageText));
    m_text->setReadOnly(true);
    // Read-only text can still be selected with the mouse; disabling the widget prevents that too.
    m_text->setEnabled(false);
    useDisabledTextGrey(m_text);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no wrapping and no scroll bars, a longer text or translation needs a larger area to be
    // seen whole.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* close = new QPushButton(QCoreApplication::translate("UsageWindow", "戻る"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(496, 480, 81, 25);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace helmaro
