/*
 * Lets the user edit the maker's particulars in a modal dialog that works on a copy of the values
 * given. The constructor fills the fields from them, and extras() later reads the fields back over
 * that copy, so parts without a field return unchanged. Nothing is stored here: the caller takes
 * extras() once the dialog was accepted.
 */
#include "ui/windows/MakerExtrasDialog.h"

#include "ui/widgets/FormBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace helmaro {

namespace {

// The longest text a field takes: a line of the particulars table.
constexpr int kLongestText = 120;

// A pasted "A\r\nB" becomes "A  B" with two blanks, as each break character is replaced
// separately; breaks at either end vanish in the trimming.
QString trimmed(const QString& text)
{
    // One line: a line break pasted in becomes a blank.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.trimmed();
}

} // namespace

MakerExtrasDialog::MakerExtrasDialog(QWidget* parent, const MakerExtras& extras, const std::string& material)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_kept(extras)
{
    setObjectName(QStringLiteral("dlgMakerExtras"));
    setWindowTitle(tr("製作項目"));
    setModal(true);
    setClientSize(this, 400, 170);

    addLabel(this, 12, 20, tr("材料記号"));
    m_designation = new QComboBox(this);
    m_designation->setObjectName(QStringLiteral("cbxDesignation"));
    m_designation->setEditable(true);
    m_designation->setGeometry(112, 12, 276, 22);
    for (const std::string_view symbol : designationsFor(material)) {
        m_designation->addItem(toQString(symbol));
    }
    // On an editable box this sets the text even if it is not among the proposals, so a symbol
    // typed earlier shows again.
    m_designation->setCurrentText(toQString(extras.designation));
    // lineEdit() is there only because the box was made editable above. The limit also cuts a
    // longer text already in the field.
    m_designation->lineEdit()->setMaxLength(kLongestText);
    m_designation->lineEdit()->setPlaceholderText(toQString(material));
    m_designation->setToolTip(
        tr("JIS の記号と種類（SWP-B、SUS304-WPB など）。空欄ではデータの材質を使います"));

    addLabel(this, 12, 50, tr("巻方向"));
    m_direction = new QComboBox(this);
    m_direction->setObjectName(QStringLiteral("cbxCoilingDirection"));
    m_direction->setGeometry(112, 42, 120, 22);
    for (const CoilingDirectionInfo& info : kCoilingDirections) {
        m_direction->addItem(toQString(translate("MakerExtras", info.caption)));
    }
    // The enum value serves as row number, so kCoilingDirections must list the directions in the
    // order of the enum's values, counted from 0.
    m_direction->setCurrentIndex(static_cast<int>(extras.direction));

    const auto line = [&](int y, const QString& caption, const char* name, const std::string& text) {
        addLabel(this, 12, y + 8, caption);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(112, y, 276, 22);
        field->setMaxLength(kLongestText);
        field->setText(toQString(text));
        return field;
    };
    m_surface = line(72, tr("表面処理"), "edtSurface", extras.surface);
    m_remarks = line(102, tr("備考"), "edtRemarks", extras.remarks);

    QPushButton* ok = addButton(this, "btnOk", tr("OK"), {232, 136, 75, 25});
    QPushButton* cancel = addButton(this, "btnCancel", tr("キャンセル"), {313, 136, 75, 25});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

MakerExtras MakerExtrasDialog::extras() const
{
    MakerExtras extras = m_kept;
    extras.designation = trimmed(m_designation->currentText()).toStdString();
    // With no row selected currentIndex() is -1, which max turns into 0, the first direction,
    // instead of an index far outside the table.
    extras.direction =
        kCoilingDirections[static_cast<std::size_t>(std::max(0, m_direction->currentIndex()))].direction;
    extras.surface = trimmed(m_surface->text()).toStdString();
    extras.remarks = trimmed(m_remarks->text()).toStdString();
    return extras;
}

} // namespace helmaro
