/*
 * Builds the checks window of one kind of spring and keeps it in step with the calculation. The
 * constructor lays out the settings and fills them with the kept ones; from then on a change by
 * the user is saved first and then shown through refresh(), which also runs when the window
 * appears and when the unit system changes. refresh() fetches the spring's texts, checks them with
 * the settings read back from the widgets, and hands that one result to the labels, both tables
 * and the chart. While code fills the widgets, m_recalling keeps their change signals from being
 * taken for the user's.
 */
#include "ui/windows/ChecksWindow.h"

#include "core/calc/DisplayText.h"
#include "core/calc/Materials.h"
#include "core/calc/NumberText.h"
#include "core/report/CheckSentences.h"
#include "core/report/SpringCheck.h"
#include "core/sheet/SheetInputs.h"
#include "core/text/Translation.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/GroupFrame.h"
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CheckSettingsStore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace helmaro {

namespace {

const QColor kFailing(255, 0, 0);

// A small picture of an end condition: the spring upright between its two ends, each fixed
// (hatched), hinged (a circle), free, or guided (with rails), drawn here at the size shown.
QIcon endConditionIcon(int number)
{
    constexpr int kSize = 32;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    // The spring: a zigzag from y 8 to y 24.
    QPointF previous(16, 8);
    // Eight strokes, each 2 lower than the last: i = 1 ends at (11, 10), i = 2 at (21, 12), and i
    // = 8 returns to the middle at (16, 24), so that the spring meets both ends on its axis.
    for (int i = 1; i <= 8; ++i) {
        const QPointF next(i == 8 ? 16 : (i % 2 ? 11 : 21), 8 + i * 2);
        painter.drawLine(previous, next);
        previous = next;
    }
    // A painter's y grows downwards, so direction 1 hatches below the line and -1 above it:
    // fixed(25, 1) draws its strokes from y 25 to 28, fixed(7, -1) from y 7 to 4. The hatching
    // thus lies on the side away from the spring.
    const auto fixed = [&](int y, int direction) {
        painter.drawLine(QPointF(6, y), QPointF(26, y));
        for (int x = 8; x <= 24; x += 4) {
            painter.drawLine(QPointF(x, y), QPointF(x - 3, y + 3 * direction));
        }
    };
    const auto hinged = [&](int y) { painter.drawEllipse(QPointF(16, y), 2.5, 2.5); };
    const auto guided = [&]() {
        painter.drawLine(QPointF(4, 2), QPointF(4, 9));
        painter.drawLine(QPointF(28, 2), QPointF(28, 9));
    };
    // The bottom end, then the loaded top end.
    switch (number) {
    case 1: // fixed, free
        fixed(25, 1);
        painter.drawLine(QPointF(20, 5), QPointF(27, 5));
        painter.drawLine(QPointF(27, 5), QPointF(24, 3));
        break;
    case 2: // hinged, hinged and guided
        hinged(26);
        hinged(6);
        guided();
        break;
    case 3: // fixed, fixed and free to move sideways
        fixed(25, 1);
        fixed(7, -1);
        painter.drawLine(QPointF(20, 2), QPointF(28, 2));
        break;
    case 4: // fixed, hinged and guided
        fixed(25, 1);
        hinged(6);
        guided();
        break;
    // Besides the last condition this takes any number without a case of its own, so a condition
    // added to the table would get this picture until it has its own case.
    default: // fixed and guided at both ends
        fixed(25, 1);
        fixed(7, -1);
        guided();
        break;
    }
    return QIcon(picture);
}

QString figure(Extended value)
{
    return toQString(checkFigureText(value));
}

std::string materialOf(const CheckedSpring& spring)
{
    if (const auto* tension = std::get_if<TensionTexts>(&spring)) {
        return tension->fields.text(TensionField::Material);
    }
    // The variant holds one of two types, so what is not a tension spring is a compression spring
    // here.
    return std::get<CompressionTexts>(spring).fields.text(CompressionField::Material);
}

// A labelled field at a fixed place, the unit after it; the field and its labels go to `parts`
// when only one kind shows them.
FieldEdit* addField(QWidget* group, int x, int y, const char* caption, const char* objectName,
                    const char* unit, std::vector<QWidget*>* parts = nullptr)
{
    auto* field = new FieldEdit(group, objectName);
    // The unit starts 7 to the right of the field: with x = 296 the field covers 400 to 457 and
    // the unit stands at 464.
    field->setGeometry(x + 104, y, 57, 20);
    closeInputMethod(field);
    // Captions and units arrive untranslated and are looked up here in the "ChecksWindow" context;
    // the callers mark them with QT_TRANSLATE_NOOP in the same context, without which the lookup
    // would not find them.
    QLabel* before = addLabel(group, x, y + 8, QCoreApplication::translate("ChecksWindow", caption));
    field->setAccessibleName(before->text()); // also what a refusal names
    QLabel* after = addLabel(group, x + 168, y + 8, QCoreApplication::translate("ChecksWindow", unit));
    if (parts) {
        parts->insert(parts->end(), {before, field, after});
    }
    return field;
}

// A table to read, row by row: no editing, no selection, each column as wide as its texts.
QTableWidget* readOnlyTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab moves on to the next widget instead of stepping through the cells, so the keyboard is
    // not held in a table that takes no input.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the width left over, in spite of the mode set for all columns above.
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

// The window has no parent, so no other widget deletes it with its children. The spring function
// is only stored here: refresh() is what calls it, and not before the window is visible.
ChecksWindow::ChecksWindow(SpringKind kind, std::function<CheckedSpring()> spring)
    : QWidget(nullptr, Qt::Window), m_kind(kind), m_spring(std::move(spring))
{
    const bool tension = kind == SpringKind::Tension;
    setObjectName(tension ? QStringLiteral("frmTspChecks") : QStringLiteral("frmCspChecks"));
    setWindowTitle(tension ? tr("引張りばねの工学的な検討") : tr("圧縮ばねの工学的な検討"));

    auto* group = new GroupFrame(tr("検討の条件"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setFixedSize(744, 149);
    addSettings(group);

    m_table = readOnlyTable(this, "grdChecks", {tr("検討"), tr("値"), tr("単位"), tr("判定")});
    // The makers' tolerances of the grade, under the checks.
    m_tolerances = readOnlyTable(this, "grdTolerances", {tr("許容差"), tr("値"), tr("許容差の値"), tr("注")});

    m_chart = new ForceChart(this);

    // Where the calculation stopped, once, instead of a reason in every row.
    m_stop = new QLabel(this);
    m_stop->setObjectName(QStringLiteral("lblChecksStop"));
    // One palette serves both labels; WindowText is the role in which a QLabel draws its text.
    QPalette red = m_stop->palette();
    red.setColor(QPalette::WindowText, kFailing);
    m_stop->setPalette(red);
    m_stop->setWordWrap(true);
    m_stop->hide();
    // What a settings field holds that cannot be, each naming its range.
    m_settingProblems = new QLabel(this);
    m_settingProblems->setObjectName(QStringLiteral("lblChecksSettings"));
    m_settingProblems->setPalette(red);
    m_settingProblems->setWordWrap(true);
    m_settingProblems->hide();

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_table, 3);
    tables->addWidget(m_tolerances, 2);
    auto* below = new QHBoxLayout;
    below->addLayout(tables, 5);
    below->addWidget(m_chart, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The two message labels stand between the settings and the tables; while hidden they take no
    // room in the layout, so the tables move up.
    layout->addWidget(group);
    layout->addWidget(m_settingProblems);
    layout->addWidget(m_stop);
    layout->addLayout(below, 1);
    resize(980, 760);

    // Needs the widgets that addSettings() made. m_material is still empty at this point, so E and
    // the density are left to showMaterial() at the first refresh.
    recall();
    // Loads, rates and stresses follow the unit system chosen in the main window, at once.
    connect(&UnitSetting::instance(), &UnitSetting::changed, this, &ChecksWindow::refresh);
}

// Makes the widgets of both kinds, whichever is shown, so that recall() and stored() can use each
// of them without asking for the kind. Some of the two kinds' widgets lie on the same spot, which
// works because the other kind's are hidden at the end.
void ChecksWindow::addSettings(QWidget* group)
{
    // Each kind shows its own settings, each with its labels.
    std::vector<QWidget*> compressionOnly;
    std::vector<QWidget*> tensionOnly;
    const bool tension = m_kind == SpringKind::Tension;
    compressionOnly.push_back(addLabel(group, 8, 32, tr("端部条件")));
    m_ends = new QComboBox(group);
    m_ends->setObjectName(QStringLiteral("cbxChecksEnds"));
    m_ends->setGeometry(112, 20, 464, 36);
    m_ends->setIconSize(QSize(32, 32));
    // The row stands for the number: stored() takes index + 1 and recall() number - 1. The table
    // must therefore list the conditions as 1, 2, 3 and so on, without a gap.
    for (const EndCondition& ends : kEndConditions) {
        m_ends->addItem(endConditionIcon(ends.number), tr("%1: %2（ν=%3）")
                                                           .arg(ends.number)
                                                           .arg(toQString(translate("Check", ends.caption)))
                                                           .arg(figure(ends.nu)));
    }
    compressionOnly.push_back(m_ends);
    // Adds a labelled box for one table of named choices. The rows follow the table and carry no
    // data of their own, since stored() uses the row as an index into the same table. The box
    // comes by reference because the member itself is set here.
    const auto choices = [&](QComboBox*& box, int labelX, const char* caption, const char* name,
                             const QRect& geometry, const auto& names) {
        compressionOnly.push_back(
            addLabel(group, labelX, geometry.y() + 8, QCoreApplication::translate("ChecksWindow", caption)));
        box = new QComboBox(group);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(geometry);
        for (const auto& named : names) {
            box->addItem(toQString(translate("Check", named.caption)));
        }
        compressionOnly.push_back(box);
    };
    choices(m_endForm, 8, QT_TRANSLATE_NOOP("ChecksWindow", "端部形状"), "cbxChecksEndForm",
            QRect(112, 64, 200, 20), kEndForms);
    choices(m_coiling, 328, QT_TRANSLATE_NOOP("ChecksWindow", "成形"), "cbxChecksCoiling",
            QRect(392, 64, 120, 20), kCoilings);
    choices(m_loading, 528, QT_TRANSLATE_NOOP("ChecksWindow", "荷重"), "cbxChecksLoading",
            QRect(592, 64, 128, 20), kLoadings);
    m_modulus = addField(group, 296, 92, QT_TRANSLATE_NOOP("ChecksWindow", "縦弾性係数 E"), "edtChecksE",
                         "kgf/mm2", &compressionOnly);
    m_hookRadius =
        addField(group, 8, 24, QT_TRANSLATE_NOOP("ChecksWindow", "フック曲げ半径"), "edtChecksHookRadius",
                 QT_TRANSLATE_NOOP("ChecksWindow", "mm（空欄: 線径の 2 倍）"), &tensionOnly);
    m_loopRadius =
        addField(group, 8, 56, QT_TRANSLATE_NOOP("ChecksWindow", "Uフックの輪の半径"), "edtChecksLoopRadius",
                 QT_TRANSLATE_NOOP("ChecksWindow", "mm（U フックのとき）"), &tensionOnly);
    m_frequency = addField(group, 8, 92, QT_TRANSLATE_NOOP("ChecksWindow", "加振振動数"),
                           "edtChecksFrequency", QT_TRANSLATE_NOOP("ChecksWindow", "Hz（空欄: なし）"));
    m_density =
        addField(group, 528, 92, QT_TRANSLATE_NOOP("ChecksWindow", "密度"), "edtChecksDensity", "g/cm3");
    m_secondLength =
        addField(group, 8, 120, QT_TRANSLATE_NOOP("ChecksWindow", "第2作動長 xs"), "edtChecksSecondLength",
                 QT_TRANSLATE_NOOP("ChecksWindow", "mm（空欄: なし）"), &compressionOnly);
    m_secondLength->setToolTip(
        tr("x1 より短い第2の作動点。そこでの荷重と応力を求め、長さと座屈をそこで判定します"));
    // Both kinds: the grade of the makers' tolerances.
    addLabel(group, 528, 128, tr("許容差の等級"));
    m_grade = new QComboBox(group);
    m_grade->setObjectName(QStringLiteral("cbxChecksGrade"));
    m_grade->setGeometry(632, 120, 88, 20);
    // recall() and setGrade() select a row by the value of the ToleranceGrade, and stored() reads
    // the row's number from this table, so the table's order must match the enum's values.
    for (const ToleranceGradeInfo& info : kToleranceGrades) {
        m_grade->addItem(toQString(translate("Tolerance", info.caption)));
    }
    m_grade->setToolTip(tr("JIS B 2704-2/-3 の許容差の等級。図面に等級がなければ 2 級です"));
    // The number fields this kind shows, each with the range it takes.
    m_rangedFields = {{m_frequency, kFrequencyRange}, {m_density, kDensityRange}};
    if (tension) {
        m_rangedFields.insert(m_rangedFields.begin(),
                              {{m_hookRadius, kRadiusRange}, {m_loopRadius, kRadiusRange}});
    } else {
        m_rangedFields.push_back({m_modulus, kModulusRange});
        m_rangedFields.push_back({m_secondLength, kLengthRange});
    }
    m_frequency->setToolTip(tr("機械の加振振動数。固有振動数がその 13 倍以上かを判定します"));
    m_modulus->setToolTip(tr("一覧の材質はその値。入力した材質は値を入れると座屈を求めます"));
    m_density->setToolTip(tr("一覧の材質はその値。入力した材質は値を入れると固有振動数と質量を求めます。"
                             "空欄のときは名前から分かる系統の値（SW…・SUP… は鋼、SUS… はステンレス鋼、"
                             "C… は銅合金）を使います"));
    // A child hidden explicitly stays hidden when its window is shown, so setting this once is
    // enough.
    for (QWidget* widget : compressionOnly) {
        widget->setVisible(!tension);
    }
    for (QWidget* widget : tensionOnly) {
        widget->setVisible(tension);
    }

    // Connected only now, with the boxes filled: the first item added to an empty box moves its
    // index from -1 to 0 and signals a change, which would have run settingsChanged() and saved
    // before the other widgets existed.
    for (QComboBox* box : {m_ends, m_endForm, m_coiling, m_loading, m_grade}) {
        connect(box, &QComboBox::currentIndexChanged, this, &ChecksWindow::settingsChanged);
    }
    for (FieldEdit* field : {m_frequency, m_hookRadius, m_loopRadius, m_secondLength}) {
        connect(field, &FieldEdit::changed, this, &ChecksWindow::settingsChanged);
    }
    // E and the density belong to the material and not to the kind of spring, so they are saved by
    // a way of their own.
    connect(m_modulus, &FieldEdit::changed, this,
            [this] { wireFigureChanged(WireFigure::Modulus, m_modulus); });
    connect(m_density, &FieldEdit::changed, this,
            [this] { wireFigureChanged(WireFigure::Density, m_density); });
}

// Takes every change of a box, and of the fields that belong to the kind. During recall() it does
// nothing, as it would otherwise save a set of which only some widgets are filled yet.
void ChecksWindow::settingsChanged()
{
    if (m_recalling) {
        return;
    }
    saveCheckSettings(m_kind, stored());
    refresh();
}

void ChecksWindow::wireFigureChanged(WireFigure figure, const FieldEdit* field)
{
    if (m_recalling) {
        return;
    }
    // Saving must come before refresh(): that calls showMaterial(), which fills the field from the
    // store again, and the text just typed would give way to the old one.
    saveWireFigure(m_material, figure, field->text());
    refresh();
}

// Reads the settings off the widgets in the form in which they are kept. Whether E and the density
// are included depends on m_material, so that must already be the material shown.
StoredCheckSettings ChecksWindow::stored() const
{
    StoredCheckSettings stored;
    stored.endCondition = m_ends->currentIndex() + 1;
    stored.endForm = toQString(kEndForms[static_cast<std::size_t>(m_endForm->currentIndex())].name);
    stored.coiling = toQString(kCoilings[static_cast<std::size_t>(m_coiling->currentIndex())].name);
    stored.loading = toQString(kLoadings[static_cast<std::size_t>(m_loading->currentIndex())].name);
    stored.frequency = m_frequency->text();
    stored.hookRadius = m_hookRadius->text();
    stored.loopRadius = m_loopRadius->text();
    stored.secondLength = m_secondLength->text();
    // A box with nothing selected has index -1, which counts as the first row here.
    stored.grade = kToleranceGrades[static_cast<std::size_t>(std::max(0, m_grade->currentIndex()))].number;
    // A listed material's own figures hold; the fields only show them.
    if (!isListedMaterial(m_material)) {
        stored.modulus = m_modulus->text();
        stored.density = m_density->text();
    }
    return stored;
}

// Goes by the widgets and not by the store, so refresh() calls it only after showMaterial() has
// put in the figures of the current material.
CheckSettings ChecksWindow::settings() const
{
    return checkSettingsOf(m_kind, stored());
}

void ChecksWindow::recall()
{
    const QScopedValueRollback recalling(m_recalling, true);
    const StoredCheckSettings stored = loadCheckSettings(m_kind, m_material);
    // The boxes are set from the checked settings, where an unknown name or number has become the
    // default. The fields below get the stored texts as they were typed, so one that is out of
    // range comes back and is marked again.
    const CheckSettings settings = checkSettingsOf(m_kind, stored);
    m_ends->setCurrentIndex(settings.endCondition - 1);
    // Turns a choice into its row, the table's order being the box's: a choice in the third entry
    // gives 2.
    const auto place = [](const auto& names, auto choice) {
        const auto found = std::find_if(names.begin(), names.end(),
                                        [&](const auto& named) { return named.choice == choice; });
        return static_cast<int>(found - names.begin());
    };
    m_endForm->setCurrentIndex(place(kEndForms, settings.endForm));
    m_coiling->setCurrentIndex(place(kCoilings, settings.coiling));
    m_loading->setCurrentIndex(place(kLoadings, settings.loading));
    m_grade->setCurrentIndex(static_cast<int>(settings.grade));
    m_frequency->setText(stored.frequency);
    m_hookRadius->setText(stored.hookRadius);
    m_loopRadius->setText(stored.loopRadius);
    m_secondLength->setText(stored.secondLength);
}

// Runs at each refresh, because the calculation window may have changed the material and the other
// kind's window may have saved a new figure for it.
void ChecksWindow::showMaterial(const std::string& material)
{
    // A listed material shows its own E and density, which hold; a material typed by the user
    // has what was typed for its name, or nothing until given here, where an empty density
    // shows greyed the family's the checks use meanwhile (a steel "SW…", a stainless "SUS…").
    m_material = material;
    // Filling the fields is not typing. Should setText signal a change, the flag keeps
    // wireFigureChanged() from saving it and from calling refresh() again in the middle of a
    // refresh. Its former value returns on leaving, by whichever way.
    const QScopedValueRollback recalling(m_recalling, true);
    const bool listed = isListedMaterial(material);
    const WireData wire = wireDataOf(material);
    if (listed) {
        m_modulus->setText(wire.youngsModulus ? figure(*wire.youngsModulus) : QString());
        m_density->setText(wire.density ? figure(*wire.density) : QString());
        // The same field serves one material after another, so the greyed value of the last one
        // has to go.
        m_density->setPlaceholderText(QString());
    } else {
        const StoredCheckSettings stored = loadCheckSettings(m_kind, material);
        m_modulus->setText(stored.modulus);
        m_density->setText(stored.density);
        m_density->setPlaceholderText(wire.density ? figure(*wire.density) : QString());
    }
    // This also steers showSettingProblems(), whose range check passes over a read-only field: the
    // user could not correct it.
    for (FieldEdit* field : {m_modulus, m_density}) {
        field->setReadOnly(listed);
    }
}

void ChecksWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes it, as a tool window beside the calculation.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The settings were saved at each change, so nothing is left to save on closing.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChecksWindow::setSecondLength(const QString& text)
{
    m_secondLength->setFieldText(text);
}

void ChecksWindow::setGrade(ToleranceGrade grade)
{
    // The box signals only a change of row. A new grade is therefore saved and shown through
    // settingsChanged(), while the grade already chosen does neither.
    m_grade->setCurrentIndex(static_cast<int>(grade));
}

void ChecksWindow::showSettingProblems(const SpringCheck& check)
{
    // A field that holds what cannot be is red and says why; the checks go on without it, as
    // the report from the data sheet does. A value this spring cannot have (a hook radius not
    // above half its wire, an E its G forbids) is red too, and its checks say why.
    QStringList problems;
    // Each field gets its colour anew, so one that has been corrected turns black again. The
    // accessible name passed on is the field's caption, by which the message names it.
    for (const RangedField& ranged : m_rangedFields) {
        const auto value =
            settingValue(ranged.field->text().toStdString(), ranged.field->accessibleName().toStdString(),
                         ranged.range, EmptySetting::None);
        const bool refused = !value && !ranged.field->isReadOnly();
        ranged.field->setTextColour(refused ? kFailing : QColor(Qt::black));
        if (refused) {
            problems << toQString(value.error());
        }
    }
    // Has to follow the loop above, which paints fields black and would wipe out this red. These
    // refusals come from checking this spring, so a text within its range can still appear here. A
    // setting other than the three named falls to the modulus field.
    for (const RefusedSetting& refused : check.refusedSettings) {
        FieldEdit* field = refused.setting == CheckSetting::HookBendRadius   ? m_hookRadius
                           : refused.setting == CheckSetting::HookLoopRadius ? m_loopRadius
                           : refused.setting == CheckSetting::SecondLength   ? m_secondLength
                                                                             : m_modulus;
        if (field) {
            field->setTextColour(kFailing);
        }
        problems << toQString(translate("Check", refused.message));
    }
    m_settingProblems->setText(problems.join(QLatin1Char('\n')));
    m_settingProblems->setVisible(!problems.isEmpty());
}

void ChecksWindow::showEvent(QShowEvent* event)
{
    // Makes up for the refreshes skipped while hidden. Qt already counts the window as visible
    // during this event, so refresh() does not turn back.
    QWidget::showEvent(event);
    refresh();
}

void ChecksWindow::refresh()
{
    if (!isVisible()) {
        return;
    }
    // Fetched once, so that the material shown and the sheet checked come from the same state of
    // the calculation window.
    const CheckedSpring spring = m_spring();
    // Both kinds' windows may show the same typed material: its figures are read anew.
    showMaterial(materialOf(spring));
    const DataSheet sheet = std::visit([](const auto& texts) { return sheetOf(texts); }, spring);
    // settings() reads the widgets that showMaterial() has just filled; called before it, the
    // check would use the E and density of the material shown last.
    const SpringCheck check = checkSpringSheet(m_kind, sheet, settings());
    showSettingProblems(check);
    m_stop->setVisible(check.stop.has_value());
    m_stop->setText(check.stop ? toQString(verdictSentence(check)) : QString());
    // The units are read once for both tables and the chart, and only after the check, which is
    // not given them: they change how results are shown.
    const UnitSystem units = chosenUnits();
    // A result that is absent becomes an empty list, and the chart gets an empty diagram in the
    // same way, so a calculation that stopped clears the earlier figures instead of leaving them
    // beside the stop message.
    showChecks(check.engineering.value_or(std::vector<CheckResult>()), units);
    showTolerances(check.tolerances.value_or(std::vector<ToleranceRow>()), units);
    m_chart->setDiagram(inUnits(forceDiagramOf(check).value_or(ForceDiagram()), units));
}

void ChecksWindow::showChecks(const std::vector<CheckResult>& results, UnitSystem units)
{
    // Surplus rows of a longer earlier result are dropped here together with their items.
    m_table->setRowCount(static_cast<int>(results.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CheckResult& result = results[i];
        const CheckInfo& info = checkInfo(result.id);
        const int row = static_cast<int>(i);
        const QString verdict = toQString(verdictCaption(result.verdict));
        // In the order of the table's headers. A check without a value puts its note in the value
        // column and leaves the unit empty.
        const QString cells[] = {toQString(translate("Check", info.caption)),
                                 result.value ? toQString(checkFigureIn(units, info.unit, *result.value))
                                              : toQString(checkNote(result)),
                                 result.value ? toQString(unitText(info.unit, units)) : QString(), verdict};
        for (int column = 0; column < 4; ++column) {
            // New items each time, so neither red nor alignment is left over from an earlier
            // result.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(tr("出典: ") + toQString(translate("Check", info.source)) + tr("\n入力: ") +
                             toQString(info.inputs));
            // Only a figure is set to the right; a note in this column reads as text from the
            // left.
            if (column == 1 && result.value) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (result.verdict == CheckVerdict::Fails) {
                item->setForeground(kFailing);
            }
            // The table takes ownership of the item and deletes the one it replaces.
            m_table->setItem(row, column, item);
        }
    }
}

void ChecksWindow::showTolerances(const std::vector<ToleranceRow>& rows, UnitSystem units)
{
    // As check --checks says them: the nominal value, then its tolerance or "参考値"; the
    // figures as the calculation window shows its values, in the chosen units.
    m_tolerances->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ToleranceRow& row = rows[i];
        const QString cells[] = {toQString(translate("Tolerance", toleranceItemInfo(row.item).caption)),
                                 toQString(toleranceNominalText(row, units, FigureForm::WithUnit)),
                                 toQString(toleranceLimitText(row, units, FigureForm::WithUnit)),
                                 toQString(translate("Tolerance", row.advice))};
        // The figures carry their units in the text, so there is no unit column, and both the
        // nominal value and its tolerance are set to the right.
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(tr("出典: ") + toQString(row.source));
            if (column == 1 || column == 2) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            m_tolerances->setItem(static_cast<int>(i), column, item);
        }
    }
}

} // namespace helmaro
