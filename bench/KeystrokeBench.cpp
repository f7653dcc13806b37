// The windows at work, on the platform that QT_QPA_PLATFORM names (offscreen by default, or a
// real X server with xcb). First, how long each window takes from the click that first asks for
// it (it is built then) to being on screen, against the 50 ms in which a user sees no delay.
// Then a keystroke in the tension window, from the key event to the moment every result field
// has painted its new text, against the same keystroke into a bare line edit. Prints medians.
//
//   keystroke_bench [ROUNDS]

#include "core/calc/TensionFieldTable.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/FormBuilder.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"
#include "ui/windows/UsageWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes which of the watched widgets have painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const std::vector<QWidget*>& widgets) : m_count(widgets.size())
    {
        for (QWidget* widget : widgets) {
            widget->installEventFilter(this);
        }
    }
    void reset() { m_painted.clear(); }
    bool allPainted() const { return m_painted.size() == m_count; }
    const std::set<QObject*>& painted() const { return m_painted; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted.insert(watched);
        }
        return false;
    }

private:
    std::size_t m_count;
    std::set<QObject*> m_painted;
};

// Alternately types '3' and '2' over the selected text (d 2 → 3 → 2): each changes every result,
// so every watched field redraws.
double typingMedian(QLineEdit* field, PaintWatch& watch, int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        field->selectAll();
        watch.reset();
        const auto start = Clock::now();
        QTest::keyClick(field, i % 2 == 0 ? Qt::Key_3 : Qt::Key_2);
        while (!watch.allPainted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (Clock::now() - start > std::chrono::seconds(2)) {
                std::fprintf(stderr, "keystroke_bench: only %zu fields repainted in round %d:",
                             watch.painted().size(), i);
                for (QObject* o : watch.painted()) {
                    std::fprintf(stderr, " %s", qPrintable(o->objectName()));
                }
                std::fprintf(stderr, "\n");
                std::exit(1);
            }
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <class Window>
void firstShowing(const char* what)
{
    const auto start = Clock::now();
    Window window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    std::printf("  %-26s %8.3f ms\n", what,
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's notes about the environment (no runtime folder, and such) are not figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setFont(helmaro::interfaceFont());
    helmaro::initResources();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 400;

    // As in the program, the main window (and the splash) is up when a window is first asked for.
    helmaro::MainWindow main;
    main.show();
    (void)QTest::qWaitForWindowExposed(&main);
    std::printf("first showing (%s): built and on screen\n", qPrintable(QGuiApplication::platformName()));
    firstShowing<helmaro::CompressionWindow>("compression window");
    firstShowing<helmaro::UsageWindow>("usage window");

    using helmaro::TensionField;
    const auto built = Clock::now();
    helmaro::TensionWindow window;
    window.show();
    QTest::keyClicks(window.field(TensionField::d), QStringLiteral("2"));
    QTest::keyClicks(window.field(TensionField::D2), QStringLiteral("20"));
    QTest::keyClicks(window.field(TensionField::Na), QStringLiteral("10"));
    QTest::keyClicks(window.field(TensionField::x1), QStringLiteral("60"));
    QTest::keyClicks(window.field(TensionField::x2), QStringLiteral("70"));
    (void)QTest::qWaitForWindowExposed(&window);
    std::printf("  %-26s %8.3f ms\n", "tension window, typed in",
                std::chrono::duration<double, std::milli>(Clock::now() - built).count());
    {
        const auto start = Clock::now();
        helmaro::TensionSheetWindow sheet(&window);
        sheet.show();
        (void)QTest::qWaitForWindowExposed(&sheet);
        std::printf("  %-26s %8.3f ms\n", "tension data sheet",
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("\n");
    std::vector<QWidget*> results;
    for (const TensionField field :
         {TensionField::U1, TensionField::U2, TensionField::Dm, TensionField::Ta, TensionField::c,
          TensionField::x0, TensionField::k, TensionField::P0, TensionField::P1, TensionField::P2,
          TensionField::T, TensionField::TRatio}) {
        results.push_back(window.field(field));
    }
    PaintWatch resultsWatch(results);
    const double helmaro = typingMedian(window.field(TensionField::d), resultsWatch, rounds);

    QWidget bare;
    auto* edit = new QLineEdit(QStringLiteral("2"), &bare);
    edit->setGeometry(8, 8, 49, 20);
    bare.resize(100, 40);
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);
    PaintWatch editWatch({edit});
    const double reference = typingMedian(edit, editWatch, rounds);

    std::printf("keystroke (%s), median of %d: key event to every result field repainted\n",
                qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("  %-26s %8.3f ms\n", "tension window, 12 results", helmaro);
    std::printf("  %-26s %8.3f ms\n", "bare line edit", reference);
    std::printf("  %-26s %8.2f x\n", "ratio", helmaro / reference);
    return 0;
}
