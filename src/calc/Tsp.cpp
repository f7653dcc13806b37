/*
 * Builds the tension spring window and recomputes it on a change in a listed field or in the hook
 * check box. The path is edtdChange, inputs, RecomputeTension and apply, as text in and an outcome
 * out. Here some fields are both written by apply and listened to, so m_recomputing keeps the
 * window's own writes from starting a nested calculation. The hook kind also decides which pair of
 * pictures is visible.
 */
#include "Tsp.h"

#include "MaterialBox.h"
#include "Materials.h"
#include "app/ErrorReport.h"
#include "app/FormBuilder.h"
#include "app/Resources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace helmaro {

namespace {

// The gap between the rows at 224 and 288 leaves room for the hook check box at 264. The last row
// has no caption because it continues the one above it.
constexpr InputRow kInputRows[] = {
    {56, "edtYoko", kInitialShearModulus, 0, ""},
    {96, "edtd", "", 5, ""},
    {128, "edtD2", "", 5, ""},
    {160, "edtNa", "", 5, "(Na≧3)"},
    {192, "edtx1", "", 5, ""},
    {224, "edtx2", "", 5, "(x0<x1<x2)"},
    {288, "edtU1", "0", 5, ""},
    {320, "edtU2", "0", 5, "", false},
};

constexpr ResultRow kResultRows[] = {
    {24, "edtDm", "mm"},       {56, "edtc", "(4<c<15)"},
    {88, "edtx0", "mm"},       {120, "edtP1", "kgf"},
    {152, "edtP2", "kgf"},     {184, "edtk", "kgf/mm"},
    {216, "edtP0", "kgf"},     {248, "edtT", "kgf/mm2"},
    {280, "edtTa", "kgf/mm2"}, {312, "edtAns", "%     ( <64% )"},
};

// The fields whose change recomputes; edtx0 is a result, but a write into it by anything
// else than the recomputation (the data sheet's write-back) must recompute too.
constexpr const char* kRecomputingFields[] = {"edtd",  "edtD2", "edtNa",   "edtx1", "edtx2",
                                              "edtU1", "edtU2", "edtYoko", "edtx0"};

// Which pictures show each hook kind, under "異方向" and "同方向".
constexpr int kRoundPictures[] = {1, 2};
// The numbers count from one, like the object names imgTsp1 to imgTsp4.
constexpr int kUPictures[] = {3, 4};

} // namespace

TfrmTsp::TfrmTsp() : CalcWindow(QStringLiteral("引張りばね（荷重計算）"), 580, 492)
{
    setObjectName(QStringLiteral("frmTsp"));

    QGroupBox* inputs = addGroup(QStringLiteral("入力項目"), {0, 40, 281, 369}, "GroupBox1");
    addMaterialRows(inputs);
    addInputRows(inputs, kInputRows, TensionInputQuantities);
    m_cbxHook = new QCheckBox(QStringLiteral("丸フック"), inputs);
    m_cbxHook->setObjectName(QStringLiteral("cbxHook"));
    m_cbxHook->setGeometry(8, 264, 73, 17);
    m_cbxHook->setChecked(true);
    QFrame* bevel = addLoweredPanel(inputs, {184, 248, 89, 113}, "Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* sketch = new QLabel(inputs);
    sketch->setObjectName(QStringLiteral("Image1"));
    sketch->setGeometry(192, 256, 89, 105);
    sketch->setPixmap(QPixmap(QString::fromLatin1(pictures::kHookLength)));

    QGroupBox* results = addGroup(QStringLiteral("計算結果"), {288, 40, 289, 369}, "GroupBox2");
    addResultRows(results, kResultRows, TensionResultQuantities);
    addMessageLabel(results, {8, 336, 273, 25});

    addButtons(416);

    // The two radio buttons exclude each other because they share this parent. inputs() does not
    // read them, so the direction has no part in the calculation.
    QGroupBox* direction = addGroup(QStringLiteral("フックの向き"), {0, 416, 401, 73}, "GroupBox3");
    m_rbtnTsp1 = new QRadioButton(QStringLiteral("異方向"), direction);
    m_rbtnTsp1->setObjectName(QStringLiteral("rbtnTsp1"));
    m_rbtnTsp1->setGeometry(80, 8, 113, 17);
    m_rbtnTsp1->setChecked(true);
    m_rbtnTsp2 = new QRadioButton(QStringLiteral("同方向"), direction);
    m_rbtnTsp2->setObjectName(QStringLiteral("rbtnTsp2"));
    m_rbtnTsp2->setGeometry(272, 8, 113, 17);
    const char* paths[] = {pictures::kRoundOpposite, pictures::kRoundSame, pictures::kUOpposite,
                           pictures::kUSame};
    // Even indexes go to the left place and odd ones to the right, so pictures 1 and 3 lie on the
    // same spot, as do 2 and 4. The order of paths must therefore follow kRoundPictures and
    // kUPictures.
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(direction);
        picture->setObjectName(QStringLiteral("imgTsp%1").arg(i + 1));
        picture->setGeometry(i % 2 == 0 ? 32 : 224, 24, 153, 41);
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap(QString::fromLatin1(paths[i])));
        m_imgTsp[i] = picture;
    }
    // Needs the four pictures in place and matches the check box, which was ticked above; without
    // it both pairs would show on top of each other.
    showHookPictures(HookKind::Round);

    // Tab order: identification, inputs, the buttons, then the hook direction.
    setTabChain({field("edtName"), field("edtCode"), field("edtNum"), materialBox(), field("edtYoko"),
                 field("edtd"), field("edtD2"), field("edtNa"), field("edtx1"), field("edtx2"), m_cbxHook,
                 field("edtU1"), field("edtU2"), findChild<QWidget*>(QStringLiteral("btnfile")),
                 findChild<QWidget*>(QStringLiteral("btnMain")),
                 findChild<QWidget*>(QStringLiteral("btnClose")), m_rbtnTsp1});

    // Connected only after the initial texts and the ticked box are set, so building the window
    // starts no calculation.
    for (const char* name : kRecomputingFields) {
        connect(field(name), &FieldEdit::changed, this, &TfrmTsp::edtdChange);
    }
    connect(m_cbxHook, &QCheckBox::toggled, this, &TfrmTsp::edtdChange);
}

// The values are matched by position, and the order differs from the rows on screen: U1 and U2
// come before Na here but last in kInputRows.
TensionInputs TfrmTsp::inputs() const
{
    const auto text = [this](const char* name) { return fieldText(name).toStdString(); };
    return {m_cbxHook->isChecked() ? HookKind::Round : HookKind::U,
            text("edtd"),
            text("edtD2"),
            text("edtU1"),
            text("edtU2"),
            text("edtNa"),
            text("edtx1"),
            text("edtx2"),
            text("edtYoko")};
}

void TfrmTsp::edtdChange()
{
    // apply writes x0, and U1 and U2 when the outcome has them, and all three fields are connected
    // to this handler. A change signal from such a write ends here instead of recomputing from
    // half-updated fields.
    if (m_recomputing) {
        return;
    }
    m_recomputing = true;
    ErrorReport::runGuarded([this] {
        // The destructor clears the flag on a normal return and also while an overflow unwinds the
        // lambda. Were it cleared by a plain statement after apply, one overflow would leave it
        // set and the window would ignore later changes.
        struct Done
        {
            bool& flag;
            ~Done() { flag = false; }
        } done{m_recomputing};
        apply(RecomputeTension(inputs()));
    });
}

// Two passes over the same list write each text once: the hook lengths before the pictures change,
// the others after. A list of x0, U1, U2 is thus written as U1, U2, x0.
void TfrmTsp::apply(const TensionOutcome& outcome)
{
    const auto isHookLength = [](const ResultText<TensionResult>& reached) {
        return reached.result == TensionResult::U1 || reached.result == TensionResult::U2;
    };
    for (const auto& reached : outcome.texts) {
        if (isHookLength(reached)) {
            showResult(TensionResultQuantities, reached);
        }
    }
    // An outcome without a hook kind leaves the visible pair as it is.
    if (outcome.hookPictures) {
        showHookPictures(*outcome.hookPictures);
    }
    for (const auto& reached : outcome.texts) {
        if (!isHookLength(reached)) {
            showResult(TensionResultQuantities, reached);
        }
    }
    if (outcome.check) {
        applyCheck(TensionRules, *outcome.check);
    }
    // Comes last because it may throw, and by then the texts, pictures and colours are already up
    // to date.
    reportOverflow(outcome.stop);
}

// Both pairs are set on each call, so one is hidden as the other appears and the shared places
// never show two pictures at once.
void TfrmTsp::showHookPictures(HookKind kind)
{
    for (int number : kRoundPictures) {
        hookPicture(number)->setVisible(kind == HookKind::Round);
    }
    for (int number : kUPictures) {
        hookPicture(number)->setVisible(kind == HookKind::U);
    }
}

} // namespace helmaro
