// The data sheet windows: filling from the calculation window, saving byte for byte, opening
// and the write-back's consequences, short and long files, and the errors that reach the
// general error report. The file dialogs are answered by a scripted chooser.

#include "WindowDriver.h"
#include "ui/widgets/InterfaceTexts.h"
#ifndef _WIN32
#include "support/AnotherUser.h"
#include "support/HostileDisk.h"
#endif
#include "ui/widgets/UnitSetting.h"
#include "ui/windows/CheckSettingsStore.h"
#include "ui/windows/CompressionSheetWindow.h"
#include "ui/windows/CompressionWindow.h"
#include "ui/windows/MakerExtrasDialog.h"
#include "ui/windows/TensionSheetWindow.h"
#include "ui/windows/TensionWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace helmaro {
namespace {

using test::retype;
using test::type;

// Checks how spring sheets travel between a calculation window, its sheet window and files on
// disk. Fixtures build both windows and answer the file dialogs through a scripted chooser that
// also records what it was asked. Showing a sheet fills its value lines from the window; saving
// writes the sheet's lines, and opening loads a file into the sheet, writes it back to the window
// and closes the sheet. Tests must therefore show the sheet again after an open or a close to see
// current values. Printing is caught by a callback, and errors are collected in m_reports.
class ScriptedChooser : public FileChooser
{
public:
    std::optional<QString> saveFile(QWidget*, const QString& folder, const QString& proposedName,
                                    const FileFilter& filter) override
    {
        startedIn = folder;
        proposed = proposedName;
        lastFilter = filter;
        return answer;
    }
    // Leaves proposed alone, so after an open it still holds the name offered by the last save.
    std::optional<QString> openFile(QWidget*, const QString& folder, const FileFilter& filter) override
    {
        startedIn = folder;
        lastFilter = filter;
        return answer;
    }

    // No value stands for a cancelled dialog. The answer stays in place between calls, so a test
    // that wants a cancel after a save or open has to reset it first.
    std::optional<QString> answer;
    QString startedIn;
    QString proposed;
    FileFilter lastFilter;
};

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look the
// same to the caller.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion makes this a void function, and a failure returns from here but not from the
// calling test. The bytes reach the disk when the local QFile is destroyed, so the file is
// complete once the call returns.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines of a spring file in code page 932, with some replaced.
QByteArray withLines(QByteArray bytes, const std::map<int, QByteArray>& changes)
{
    // Splitting at the line feed leaves the carriage return on each piece, which is why a
    // replacement gets its own: {38, "7000"} puts "7000\r" at index 38. Line numbers count from 0
    // and must exist in the file.
    QList<QByteArray> lines = bytes.split('\n');
    for (const auto& [line, text] : changes) {
        lines[line] = text + '\r';
    }
    return lines.join('\n');
}

QByteArray firstLines(const QByteArray& bytes, int count)
{
    QList<QByteArray> lines = bytes.split('\n');
    return lines.mid(0, count).join('\n') + '\n';
}

// The reference bytes are read once, during static initialisation, and serve both as the expected
// result of a save and as the raw material for altered files.
const QByteArray kExample = readAll(QStringLiteral(HELMARO_TEST_DATA "/example.Tsp"));
// Held as file bytes because the tests put it into spring files and compare it with saved lines
// without decoding.
const QByteArray kU = "\x82\x74\x83\x74\x83\x62\x83\x4e\x93\x99"; // "Ｕフック等"

class TensionSheet : public test::WindowTest<TensionWindow>
{
protected:
    void SetUp() override
    {
        // The base goes first because the sheet is built on m_window, which has to exist by then.
        WindowTest::SetUp();
        m_sheet = std::make_unique<TensionSheetWindow>(m_window.get());
        m_sheet->setFileChooser(m_chooser);
    }

    void typeFirstWorkedExample() { test::typeFirstWorkedExample(m_window.get()); }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Showing comes first because it brings the window's current values into the sheet. If the
    // sheet is already visible, show changes nothing and text edited on the sheet is saved as it
    // stands.
    void save(const QString& to)
    {
        m_sheet->show();
        m_chooser->answer = to;
        m_sheet->saveSheet();
    }

    // Writes the bytes to a file of its own in the temporary folder, so passing in the contents of
    // a saved file leaves that file untouched. After a successful open the sheet is closed, and a
    // further look at fresh values needs another show.
    void open(const QByteArray& bytes)
    {
        const QString file = path("opened.Tsp");
        writeAll(file, bytes);
        m_sheet->show();
        m_chooser->answer = file;
        m_sheet->openSheet();
    }

    QString sheetLine(int line) const
    {
        // Blocks count from 0. A number past the end gives an invalid block whose text is empty,
        // so a missing line cannot be told from a blank one here.
        return m_sheet->sheetEdit()->document()->findBlockByNumber(line).text();
    }

    std::unique_ptr<TensionSheetWindow> m_sheet;
    std::shared_ptr<ScriptedChooser> m_chooser = std::make_shared<ScriptedChooser>();
    QTemporaryDir m_dir;
};

TEST_F(TensionSheet, LabelsStandBesideTheirValueLines)
{
    const QStringList labels = m_sheet->labels();
    ASSERT_EQ(labels.size(), 39);
    // Index 8 is the line of d in the file as well, so labels and value lines share their
    // numbering; the line after it carries no label.
    EXPECT_EQ(labels[8], QStringLiteral("線径 d (mm)"));
    EXPECT_EQ(labels[9], QString());
    EXPECT_EQ(m_sheet->windowTitle(), QStringLiteral("ファイル"));
    EXPECT_EQ(m_sheet->size(), QSize(400, 522));
    EXPECT_EQ(m_sheet->sheetEdit()->blockCount(), 41);
}

TEST_F(TensionSheet, SavesTheFirstWorkedExampleByteForByte)
{
    typeFirstWorkedExample();
    save(path("spring.Tsp"));
    // The worked example leaves the name line empty, so the proposal is the extension alone.
    EXPECT_EQ(m_chooser->proposed, QStringLiteral(".Tsp"));
    EXPECT_EQ(m_chooser->lastFilter.description, QStringLiteral("引張りばね"));
    EXPECT_TRUE(m_chooser->lastFilter.patterns.contains(QStringLiteral("*.Tsp")));
    EXPECT_EQ(readAll(path("spring.Tsp")), kExample);
    EXPECT_TRUE(m_sheet->isVisible()) << "the window stays open after saving";
    EXPECT_TRUE(m_reports.isEmpty());
}

// In English the windows speak English, and the file they write is the same to the byte: its
// lines, "丸フック" and "異方向" among them, stay as the spring files hold them.
class EnglishTensionSheet : public TensionSheet
{
protected:
    void SetUp() override
    {
        // The language is set before the base builds the windows, and TearDown releases it after
        // the base has finished, in the reverse order.
        m_texts.emplace(Language::English);
        TensionSheet::SetUp();
    }
    void TearDown() override
    {
        TensionSheet::TearDown();
        m_texts.reset();
    }

    std::optional<InterfaceTexts> m_texts;
};

// Compares with the same reference file as the Japanese test, while the label, the filter and the
// check box show that English was really in force.
TEST_F(EnglishTensionSheet, SavesTheSameBytesAsInJapanese)
{
    typeFirstWorkedExample();
    save(path("spring.Tsp"));
    EXPECT_EQ(readAll(path("spring.Tsp")), kExample);
    EXPECT_EQ(m_sheet->labels()[8], QStringLiteral("Wire dia. d (mm)"));
    EXPECT_EQ(m_chooser->lastFilter.description, QStringLiteral("Tension spring"));
    EXPECT_EQ(m_window->findChild<QCheckBox*>(QStringLiteral("cbxHook"))->text(), QStringLiteral("Round"));
}

TEST_F(TensionSheet, ProposesTheSheetsNameLine)
{
    f("edtName")->setFieldText(QStringLiteral("ばねA")); // typed through the input method
    m_sheet->show();
    // The dialog is cancelled, yet the chooser has already recorded the proposed name, which is
    // what this test reads.
    m_chooser->answer.reset();
    m_sheet->saveSheet();
    EXPECT_EQ(m_chooser->proposed, QStringLiteral("ばねA.Tsp"));

    // A name edited on the sheet itself is proposed, and a cancelled dialog writes nothing.
    QTextCursor cursor(m_sheet->sheetEdit()->document()->findBlockByNumber(0));
    // The sheet is still open after the cancelled save, so the 2 is added to the text on show and
    // no refill from the window removes it.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("2"));
    m_sheet->saveSheet();
    EXPECT_EQ(m_chooser->proposed, QStringLiteral("ばねA2.Tsp"));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// The dialogs start where the last spring file was opened or saved, not in the program's
// working folder.
TEST_F(TensionSheet, DialogsStartWhereTheLastFileWas)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    open(kExample);
    // The first open leaves its folder behind; the cancelled second dialog exists to reveal where
    // it starts. The save below repeats the pattern with another folder, so a remembered folder
    // that only opening updates would be caught.
    m_chooser->answer.reset();
    m_sheet->openSheet();
    EXPECT_EQ(m_chooser->startedIn, QDir(m_dir.path()).absolutePath());
    save(QDir(other.path()).filePath(QStringLiteral("saved.Tsp")));
    m_chooser->answer.reset();
    m_sheet->saveSheet();
    EXPECT_EQ(m_chooser->startedIn, QDir(other.path()).absolutePath());
    EXPECT_NE(m_chooser->startedIn, QDir::currentPath());
}

TEST_F(TensionSheet, SavingThenOpeningChangesNothingAndRecomputesNothing)
{
    typeFirstWorkedExample();
    save(path("spring.Tsp"));
    f("edtTa")->setFieldText(QStringLiteral("marker")); // only a recomputation writes here
    // edtTa is left out because it holds the marker. The marker shows that nothing was calculated,
    // and this snapshot shows that the loaded texts equal the earlier ones.
    const auto before = texts({"edtd", "edtD2", "edtNa", "edtx1", "edtx2", "edtU1", "edtU2", "edtDm", "edtx0",
                               "edtP1", "edtP2", "edtk", "edtP0", "edtYoko", "edtc", "edtT", "edtAns"});
    open(readAll(path("spring.Tsp")));
    EXPECT_FALSE(m_sheet->isVisible()) << "opening closes the window";
    EXPECT_EQ(text("edtTa"), QStringLiteral("marker"));
    EXPECT_EQ(texts({"edtd", "edtD2", "edtNa", "edtx1", "edtx2", "edtU1", "edtU2", "edtDm", "edtx0", "edtP1",
                     "edtP2", "edtk", "edtP0", "edtYoko", "edtc", "edtT", "edtAns"}),
              before);
    EXPECT_EQ(m_window->materialBox()->currentText(), QStringLiteral("SWP"));
}

// One altered example file and the state the window must be in after opening it. Fields not listed
// are not checked, while the hook kind and the direction are checked in each case.
struct WriteBackCase
{
    const char* name;
    std::map<int, QByteArray> lines; // changed lines of the example file
    std::map<std::string, QString> fields;
    bool roundHooks;
    bool opposite;
};

// GoogleTest finds this by its name and argument type and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const WriteBackCase& c, std::ostream* os)
{
    *os << c.name;
}

class TensionWriteBack : public TensionSheet, public testing::WithParamInterface<WriteBackCase>
{
};

TEST_P(TensionWriteBack, EndsInTheStateThatItsOrderGives)
{
    // The window is filled beforehand, so a value left over from before the open would show up
    // against the expected one.
    typeFirstWorkedExample();
    open(withLines(kExample, GetParam().lines));
    for (const auto& [field, value] : GetParam().fields) {
        EXPECT_EQ(text(field.c_str()), value) << field;
    }
    EXPECT_EQ(test::hookKindBox(m_window.get())->isChecked(), GetParam().roundHooks);
    EXPECT_EQ(test::oppositeButton(m_window.get())->isChecked(), GetParam().opposite);
    // The two direction buttons must exclude each other, so the second is checked as the negation
    // of the first.
    EXPECT_EQ(test::sameButton(m_window.get())->isChecked(), !GetParam().opposite);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TensionWriteBack,
    testing::Values(
        WriteBackCase{"another shear modulus recomputes everything",
                      {{38, "7000"}},
                      {{"edtYoko", "7000"}, {"edtk", "0.2401"}, {"edtP0", "1.3556"}, {"edtAns", "42.71"}},
                      true,
                      true},
        WriteBackCase{"an edited k stays when the modulus is the same",
                      {{30, "9.9999"}},
                      {{"edtk", "9.9999"}, {"edtP1", "2.6467"}},
                      true,
                      true},
        WriteBackCase{"an edited k is recomputed when the modulus differs",
                      {{30, "9.9999"}, {38, "7000"}},
                      {{"edtk", "0.2401"}},
                      true,
                      true},
        WriteBackCase{
            "U hooks restore their lengths; loads stay as the file has them",
            {{34, kU}, {18, "10"}, {20, "10"}},
            {{"edtU1", "10"}, {"edtU2", "10"}, {"edtx0", "44"}, {"edtP1", "2.6467"}, {"edtAns", "78.63"}},
            false,
            true},
        WriteBackCase{"round hooks followed by a blank are U hooks",
                      {{34, "\x8a\xdb\x83\x74\x83\x62\x83\x4e "}},
                      {{"edtU1", "16"}},
                      false,
                      true},
        WriteBackCase{"an empty direction line selects the same direction", {{36, ""}}, {}, true, false}));

TEST_F(TensionSheet, ATenLineFileEmptiesTheRestAndTheNextShowingLengthensTheSheet)
{
    typeFirstWorkedExample();
    open(firstLines(kExample, 10));
    EXPECT_EQ(text("edtd"), QStringLiteral("2"));
    for (const char* field : {"edtD2", "edtNa", "edtx1", "edtx2", "edtU1", "edtU2", "edtDm", "edtx0", "edtP1",
                              "edtP2", "edtk", "edtP0", "edtYoko"}) {
        EXPECT_EQ(text(field), QString()) << field;
    }
    EXPECT_FALSE(test::hookKindBox(m_window.get())->isChecked());
    EXPECT_TRUE(test::sameButton(m_window.get())->isChecked());
    EXPECT_EQ(m_sheet->sheetEdit()->blockCount(), 10);

    // Shown again, the sheet takes its full length and every current value.
    type(f("edtD2"), QStringLiteral("20"));
    save(path("again.Tsp"));
    const QList<QByteArray> lines = readAll(path("again.Tsp")).split('\n');
    EXPECT_EQ(lines.size(), 42); // 41 lines and the empty text after the last break
    EXPECT_EQ(lines[10], "20\r");
    EXPECT_EQ(lines[34], kU + '\r');
    EXPECT_EQ(lines[36], QByteArray("\x93\xaf\x95\xfb\x8c\xfc\r")); // 同方向
}

TEST_F(TensionSheet, TextTypedOutsideTheValueLinesIsKept)
{
    typeFirstWorkedExample();
    m_sheet->show();
    QTextCursor cursor(m_sheet->sheetEdit()->document()->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("試作1号"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n追記"));
    m_sheet->close();

    m_sheet->show(); // the value lines are filled again; the others keep what was typed
    EXPECT_EQ(sheetLine(1), QStringLiteral("試作1号"));
    EXPECT_EQ(sheetLine(41), QStringLiteral("追記"));
    m_chooser->answer = path("notes.Tsp");
    m_sheet->saveSheet();

    // Gives the window a name the file does not have, so that the empty name line has something to
    // clear when the file is opened.
    f("edtName")->setFieldText(QStringLiteral("別名"));
    open(readAll(path("notes.Tsp")));
    EXPECT_EQ(sheetLine(1), QStringLiteral("試作1号"));
    EXPECT_EQ(sheetLine(41), QStringLiteral("追記"));
    EXPECT_EQ(text("edtName"), QString()) << "line 0 of the file";
}

TEST_F(TensionSheet, FilesThatCannotBeReadOrWrittenAreReported)
{
    typeFirstWorkedExample();
    m_sheet->show();
    const QString missing = path("missing.Tsp");
    m_chooser->answer = missing;
    m_sheet->openSheet();
    // value gives an empty string when the report is absent, so a missing message fails the
    // comparison and does not index past the end of the list.
    EXPECT_EQ(m_reports.value(0),
              QStringLiteral("ﾌｧｲﾙ %1 は開けません.").arg(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(m_sheet->isVisible());
    EXPECT_EQ(text("edtd"), QStringLiteral("2"));

    // The folder does not exist, so the file cannot be created there; saving is not expected to
    // make the folder.
    const QString nowhere = path("no-such-folder/spring.Tsp");
    m_chooser->answer = nowhere;
    m_sheet->saveSheet();
    EXPECT_EQ(m_reports.value(1),
              QStringLiteral("ﾌｧｲﾙ %1 を作成できません.").arg(QDir::toNativeSeparators(nowhere)));

    const QString large = path("large.Tsp");
    // 1,048,577 bytes, one more than a mebibyte. The refusal must come before the sheet is
    // touched, which the line count afterwards shows.
    writeAll(large, QByteArray(1024 * 1024 + 1, 'x'));
    m_chooser->answer = large;
    m_sheet->openSheet();
    EXPECT_EQ(m_reports.value(2), QStringLiteral("文字列の大きさが ﾒﾓ の制限を越えました."));
    EXPECT_EQ(m_sheet->sheetEdit()->blockCount(), 41) << "the sheet is unchanged";
}

// File size limits, a small file system and FIFOs: a POSIX world (on Windows the core's file
// access has tests of its own).
#ifndef _WIN32
TEST_F(TensionSheet, SavingOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    typeFirstWorkedExample();
    const QString file = path("spring.Tsp");
    writeAll(file, kExample);
    m_sheet->show();
    // Ten kilobytes on an odd line, and room for four.
    QTextCursor cursor(m_sheet->sheetEdit()->document()->findBlockByNumber(1));
    cursor.insertText(QString(10 * 1024, QLatin1Char('x')));
    m_chooser->answer = file;
    {
        // The limit lives in its own scope so that it is lifted before the checks and any output
        // of the test run.
        test::FileSizeLimit limit(4096);
        m_sheet->saveSheet();
    }
    EXPECT_EQ(readAll(file), kExample);
    EXPECT_EQ(m_reports,
              QStringList{QStringLiteral("ﾌｧｲﾙ %1 を作成できません（ディスクの空き容量が不足しています）.")
                              .arg(QDir::toNativeSeparators(file))});
    // Hidden files are listed too, so a half-written or temporary file left behind by the failed
    // save would be found.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("spring.Tsp")});
}

TEST_F(TensionSheet, SavingOnAFullFileSystemKeepsTheOldFile)
{
    test::SmallFileSystem disk(64 * 1024);
    // Mounting can be refused to the process, in which case the test is skipped and not counted as
    // a failure.
    if (!disk.mounted()) {
        GTEST_SKIP() << "this process may not mount a file system";
    }
    typeFirstWorkedExample();
    const QString file = QString::fromStdString(disk.path("spring.Tsp"));
    // The old file is written before the disk is filled; afterwards there would be no room for it.
    writeAll(file, kExample);
    disk.fill();
    // Turns D2 from 20 into 202, so the sheet differs from the file on disk. Without a difference,
    // a save that went through could not be told from one that kept the old file.
    type(f("edtD2"), QStringLiteral("2"));
    save(file);
    EXPECT_EQ(readAll(file), kExample);
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports[0].contains(QStringLiteral("ディスクの空き容量が不足しています")))
        << m_reports[0].toStdString();
}

TEST_F(TensionSheet, OpeningWhatIsNotAFileNeitherHangsNorChangesAnything)
{
    typeFirstWorkedExample();
    m_sheet->show();
    const QString fifo = path("fifo.Tsp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600),
              0); // no writer: a read would wait for ever
    m_chooser->answer = fifo;
    // The call must return with a report. The window stays open and keeps its values because
    // nothing was loaded.
    m_sheet->openSheet();
    EXPECT_EQ(m_reports,
              QStringList{QStringLiteral("ﾌｧｲﾙ %1 は開けません（通常のファイルではありません）.").arg(fifo)});
    EXPECT_TRUE(m_sheet->isVisible());
    EXPECT_EQ(m_sheet->sheetEdit()->blockCount(), 41);
    EXPECT_EQ(text("edtd"), QStringLiteral("2"));
}

#endif

TEST_F(TensionSheet, AFileWithForeignBytesOpensAndSavesBackByteForByte)
{
    // A name saved by a UTF-8 editor and a stray byte on an odd line: not code page 932.
    const QByteArray foreign = withLines(kExample, {{0, "Gr\xC3\xB6\xC3\x9F"
                                                        "e \xF0\x9F\x94\xA9"},
                                                    {1, "\x80\xFF"},
                                                    // a stray lead byte before ￢ in its IBM code
                                                    {3, "\x81\xEE\xF9"}});
    open(foreign);
    ASSERT_TRUE(m_reports.isEmpty()) << m_reports.join(QLatin1Char('\n')).toStdString();
    save(path("again.Tsp"));
    EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readAll(path("again.Tsp")), foreign);
}

TEST_F(TensionSheet, SavingKeepsAFileItsOwnerMadeReadOnly)
{
    const QString file = path("spring.Tsp");
    writeAll(file, kExample);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Makes the sheet differ from the file, so the unchanged bytes below show that nothing was
    // written.
    type(f("edtD2"), QStringLiteral("22"));
    save(file);
    EXPECT_EQ(readAll(file), kExample);
    EXPECT_EQ(m_reports, QStringList{QStringLiteral("ﾌｧｲﾙ %1 を作成できません（読み取り専用です）.")
                                         .arg(QDir::toNativeSeparators(file))});
#ifdef _WIN32
    EXPECT_FALSE(QFileInfo(file).isWritable()) << "the read-only attribute is kept";
#else
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat status
    {
    };
    ::stat(QFile::encodeName(file).constData(), &status);
    // The mask keeps the permission bits and drops the file type. 0444 is what setPermissions
    // gave, so the refused save must not have altered the mode either.
    EXPECT_EQ(status.st_mode & 07777, 0444u);
#endif
}

// Another user's file in a folder this one may not write: POSIX owners and modes.
#ifndef _WIN32
TEST_F(TensionSheet, SavesAWritableFileInAFolderThatRefusesNewFiles)
{
    typeFirstWorkedExample();
    const QString folder = path("locked");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("locked")));
    const QString file = folder + QStringLiteral("/spring.Tsp");
    writeAll(file, "old\r\n");
    ASSERT_EQ(
        ::chown(QFile::encodeName(file).constData(), test::AnotherUser::uid(), test::AnotherUser::gid()), 0);
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    {
        // The other identity holds for this block only; restoring the folder's mode and reading
        // the result happen after it ends.
        test::AnotherUser user;
        if (!user.binds()) {
            GTEST_SKIP() << "this process cannot act as another user";
        }
        save(file);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readAll(file), kExample);
}

#endif

TEST_F(TensionSheet, ACharacterShiftJisCannotHoldIsRefusedAndNothingIsWritten)
{
    f("edtName")->setFieldText(QStringLiteral("ばね€"));
    save(path("euro.Tsp"));
    EXPECT_EQ(m_reports,
              QStringList{QStringLiteral("1行目の文字「€」（U+20AC）はShift_JISで保存できません.")});
    EXPECT_FALSE(QFile::exists(path("euro.Tsp")));
}

TEST_F(TensionSheet, PrintsTheSheetsCurrentLinesWithTheWindowsHookChoices)
{
    typeFirstWorkedExample();
    std::vector<DrawingContent> printed;
    // Replaces the real printing with a callback that keeps the drawing. A drawing-only job must
    // arrive without a report.
    m_sheet->setPrintAction([&](QWidget*, const PrintJob& job) {
        ASSERT_TRUE(job.drawing);
        EXPECT_FALSE(job.report);
        printed.push_back(*job.drawing);
    });
    m_sheet->show();
    // Edits on the sheet print as they stand; the hook kind line is not what the figure follows.
    QTextCursor line8(m_sheet->sheetEdit()->document()->findBlockByNumber(8));
    line8.select(QTextCursor::BlockUnderCursor);
    line8.movePosition(QTextCursor::StartOfBlock);
    line8.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    line8.insertText(QStringLiteral("2.5"));
    QTextCursor line34(m_sheet->sheetEdit()->document()->findBlockByNumber(34));
    line34.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    line34.insertText(QStringLiteral("Ｕフック等"));
    m_sheet->findChild<QAction*>(QStringLiteral("actPrintDrawing"))->trigger();

    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].rows[0].value, "2.5mm");
    EXPECT_EQ(printed[0].figure.picture, SpringPicture::TensionRoundOpposite);
    EXPECT_TRUE(printed[0].figure.items.empty());
    // The sheet prints what it holds: changing d to 2.5 does not recompute the free length of 56.
    EXPECT_EQ(printed[0].freeLength, "56");
    EXPECT_FALSE(printed[0].date.empty());
    EXPECT_EQ(text("edtd"), QStringLiteral("2")) << "the window keeps its own value";

    // The window's choices are changed while the sheet is closed, and the next show refills the
    // lines edited above.
    m_sheet->close();
    test::hookKindBox(m_window.get())->click();
    test::sameButton(m_window.get())->click();
    m_sheet->show();
    m_sheet->printSheet();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].figure.picture, SpringPicture::TensionUSame);
    EXPECT_FALSE(printed[1].figure.items.empty());
}

// A value no spring can have typed on the sheet: the drawing, which would print it as it
// stands, is refused with the reason; the report, which says where the calculation stopped,
// is not.
TEST_F(TensionSheet, AValueNoSpringCanHaveIsNotDrawn)
{
    typeFirstWorkedExample();
    std::vector<PrintJob> jobs;
    m_sheet->setPrintAction([&](QWidget*, const PrintJob& job) { jobs.push_back(job); });
    m_sheet->show();
    QTextCursor line8(m_sheet->sheetEdit()->document()->findBlockByNumber(8));
    line8.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The line is selected from start to end beforehand, so -2 replaces the old value and is not
    // added to it.
    line8.insertText(QStringLiteral("-2"));

    for (const char* action : {"actPrintDrawing", "actPrintBoth"}) {
        m_sheet->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(m_reports, QStringList(2, QStringLiteral("図面を描けません: 線径 d（9行目）の「-2」は使えません"
                                                       "（0 より大きい値にしてください）.")));

    m_sheet->findChild<QAction*>(QStringLiteral("actPrintReport"))->trigger();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_TRUE(jobs[0].report);
    // The report is still printed and carries the reason in its verdict, where the drawing had no
    // place for it.
    EXPECT_NE(jobs[0].report->verdictText.find("「-2」は使えません"), std::string::npos);
}

// "印刷" offers the drawing, the calculation report or both, from its menu by mouse or by the
// menu's letters; the report is the sheet's spring with the checks window's remembered settings.
TEST_F(TensionSheet, PrintOffersTheReportWithTheChecksSettings)
{
    StoredCheckSettings stored;
    stored.frequency = QStringLiteral("30");
    stored.hookRadius = QStringLiteral("3");
    // Stored before printing so that the report has remembered settings to pick up; the values 30
    // and 3 are looked for in its settings text further down.
    saveCheckSettings(SpringKind::Tension, stored);
    typeFirstWorkedExample();
    std::vector<PrintJob> jobs;
    m_sheet->setPrintAction([&](QWidget*, const PrintJob& job) { jobs.push_back(job); });
    m_sheet->show();

    // Enter on the button opens the menu; R chooses the report.
    auto* button = m_sheet->findChild<QPushButton*>(QStringLiteral("btnPrint"));
    QStringList offered;
    // Queued before the key press because the open menu runs an event loop of its own: the press
    // returns once the menu closes, so the choice has to be made from inside that loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            offered << action->text();
        }
        QTest::keyClick(menu, Qt::Key_R);
    });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("図面(&D)"), QStringLiteral("計算書(&R)"),
                                    QStringLiteral("図面と計算書(&B)")}));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_FALSE(jobs[0].drawing);
    ASSERT_TRUE(jobs[0].report);
    const ReportContent& report = *jobs[0].report;
    EXPECT_EQ(report.kind, SpringKind::Tension);
    EXPECT_NE(report.settings.find("フック曲げ半径 3 mm"), std::string::npos) << report.settings;
    EXPECT_NE(report.settings.find("加振振動数 30 Hz"), std::string::npos) << report.settings;
    // The row is looked up by its symbol, so the check does not depend on the order of the
    // report's rows.
    const auto p2 = std::find_if(report.results.begin(), report.results.end(),
                                 [](const ReportRow& row) { return row.symbol == "P2"; });
    ASSERT_NE(p2, report.results.end());
    EXPECT_EQ(p2->value, "5.3901") << "the worked example's load";
    EXPECT_FALSE(report.date.empty());

    m_sheet->findChild<QAction*>(QStringLiteral("actPrintBoth"))->trigger();
    ASSERT_EQ(jobs.size(), 2u);
    // Both documents travel in a single job, not in two.
    EXPECT_TRUE(jobs[1].drawing && jobs[1].report);
    // Puts empty settings back, since what is stored outlives this fixture and would otherwise
    // reach later tests.
    saveCheckSettings(SpringKind::Tension, {});
}

TEST_F(TensionSheet, ClosingGivesTheNameFieldTheFocus)
{
    m_window->show();
    m_sheet->show();
    // Focus is first placed on another field, so finding it on the name field afterwards can only
    // be the effect of closing.
    f("edtd")->setFocus();
    QTest::mouseClick(m_sheet->findChild<QWidget*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    EXPECT_FALSE(m_sheet->isVisible());
    // focusWidget gives the child last given the focus within the window, so the check holds even
    // when the desktop does not make the window active.
    EXPECT_EQ(m_window->focusWidget(), f("edtName"));
}

class CompressionSheet : public test::WindowTest<CompressionWindow>
{
protected:
    void SetUp() override
    {
        // The whole example is typed here, so each test starts from a computed window. Name, code
        // and number are included because they are part of the reference file.
        WindowTest::SetUp();
        m_sheet = std::make_unique<CompressionSheetWindow>(m_window.get());
        m_sheet->setFileChooser(m_chooser);
        f("edtName")->setFieldText(QStringLiteral("試作ばね")); // typed through the input method
        type(f("edtCode"), QStringLiteral("CS-001"));
        type(f("edtNum"), QStringLiteral("D-1234"));
        test::pickMaterial(m_window->materialBox(), 10); // SWO～
        type(f("edtd"), QStringLiteral("2"));
        type(f("edtD2"), QStringLiteral("20"));
        type(f("edtNa"), QStringLiteral("10"));
        type(f("edtx0"), QStringLiteral("50"));
        type(f("edtx1"), QStringLiteral("40"));
    }

    void open(const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("opened.Csp"));
        writeAll(file, bytes);
        m_sheet->show();
        m_chooser->answer = file;
        m_sheet->openSheet();
    }

    std::unique_ptr<CompressionSheetWindow> m_sheet;
    std::shared_ptr<ScriptedChooser> m_chooser = std::make_shared<ScriptedChooser>();
    QTemporaryDir m_dir;
};

const QByteArray kCompressionExample = readAll(QStringLiteral(HELMARO_TEST_DATA "/example.Csp"));

TEST_F(CompressionSheet, SavesFortyLinesByteForByte)
{
    const QString file = m_dir.filePath(QStringLiteral("spring.Csp"));
    m_sheet->show();
    m_chooser->answer = file;
    m_sheet->saveSheet();
    EXPECT_EQ(m_chooser->proposed, QStringLiteral("試作ばね.Csp"));
    EXPECT_EQ(m_chooser->lastFilter.description, QStringLiteral("圧縮ばね"));
    EXPECT_EQ(readAll(file), kCompressionExample);
    EXPECT_EQ(m_sheet->labels().size(), 31);
}

TEST_F(CompressionSheet, AnotherModulusRecomputesEverythingTheFileHolds)
{
    open(withLines(kCompressionExample, {{30, "7000"}, {20, "99"}, {28, "1"}}));
    EXPECT_EQ(text("edtYoko"), QStringLiteral("7000"));
    EXPECT_EQ(text("edtDm"), QStringLiteral("18"));
    EXPECT_EQ(text("edtk"), QStringLiteral("0.2401"));
    // The load comes from the unrounded k, about 0.240055 × 10 mm; the displayed 0.2401 would have
    // given 2.401.
    EXPECT_EQ(text("edtP1"), QStringLiteral("2.4005"));
}

TEST_F(CompressionSheet, WithTheSameModulusTheFilesResultsStayBesideRecomputedOnes)
{
    // Three coils and other lengths, but the file's result lines left as they were.
    open(withLines(kCompressionExample, {{12, "3"}, {16, "40"}, {18, "38"}}));
    EXPECT_EQ(text("edtk"), QStringLiteral("0.2743")) << "the file's text";
    EXPECT_EQ(text("edtP1"), QStringLiteral("2.7435")) << "the file's text";
    EXPECT_EQ(text("edtx2"), QStringLiteral("22")) << "the file's text";
    EXPECT_EQ(text("edtp"), QStringLiteral("13.3333")) << "recomputed";
    // This follows the new inputs and not the P1 shown beside it. Three coils make the spring 10 /
    // 3 times as stiff and the travel falls from 10 to 2 mm, so the load is two thirds of the old
    // one, and 24.85 × 2 / 3 gives 16.56.
    EXPECT_EQ(text("edtAns"), QStringLiteral("16.56")) << "recomputed";
    EXPECT_EQ(m_window->messageLabel()->text(), QStringLiteral("ピッチpが範囲外です。各項目を調整下さい。"));
}

TEST_F(CompressionSheet, ATenLineFileEmptiesEveryLaterField)
{
    // These six have no line in the file. Opening empties the inputs, nothing can be computed from
    // them, and so the values from SetUp must still be there.
    const auto computed = texts({"edtTa", "edtc", "edtT", "edtAns", "edta", "edtp"});
    open(firstLines(kCompressionExample, 10));
    for (const char* field : {"edtD2", "edtNa", "edtNt", "edtx0", "edtx1", "edtDm", "edtD1", "edtx2", "edtP1",
                              "edtk", "edtYoko"}) {
        EXPECT_EQ(text(field), QString()) << field;
    }
    EXPECT_EQ(texts({"edtTa", "edtc", "edtT", "edtAns", "edta", "edtp"}), computed);
    EXPECT_EQ(m_sheet->sheetEdit()->blockCount(), 10);
}

} // namespace
} // namespace helmaro

namespace helmaro {
namespace {

// The maker's extras as a user keeps them: edited in "製作...", saved beside the spring file under
// its name, brought back when it is opened, carried to a new name by a save, printed in the
// report; a spring opened without them has none, and a damaged or read-only companion loses
// nothing.
class MakerExtrasInTheSheet : public TensionSheet
{
protected:
    void edit(const MakerExtras& wanted, bool accept = true)
    {
        // Installed before the click because the dialog is filled in and ended while the click is
        // being handled. The driver refers to this call's arguments, so each call has to install
        // its own.
        m_sheet->setExtrasDialogDriver([&](MakerExtrasDialog* dialog) {
            // The proposal depends on the window's material, so SWP must have been chosen or
            // loaded before edit is called.
            EXPECT_EQ(dialog->designationBox()->itemText(0), QStringLiteral("SWP-B")) << "proposed from SWP";
            dialog->designationBox()->setCurrentText(toQString(wanted.designation));
            // The enum value is used as the list index, so the box has to list the directions in
            // the order of the enum.
            dialog->directionBox()->setCurrentIndex(static_cast<int>(wanted.direction));
            dialog->surfaceField()->setText(toQString(wanted.surface));
            dialog->remarksField()->setText(toQString(wanted.remarks));
            dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        m_sheet->findChild<QPushButton*>(QStringLiteral("btnMakerExtras"))->click();
    }
    const MakerExtras kExtras{.designation = "SWP-A",
                              .direction = CoilingDirection::Right,
                              .surface = "防錆油",
                              .remarks = "全数検査",
                              .others = {}};
};

TEST_F(MakerExtrasInTheSheet, SavedBesideTheFileOpenedWithItAndCarriedToANewName)
{
    typeFirstWorkedExample();
    m_sheet->show();
    edit(kExtras);
    EXPECT_EQ(m_window->makerExtras(), kExtras);
    MakerExtras other;
    other.designation = "X";
    // Rejecting the dialog must throw away what was typed in it, so the extras accepted before are
    // still in the window.
    edit(other, false);
    EXPECT_EQ(m_window->makerExtras(), kExtras) << "cancelled";

    save(path("a.Tsp"));
    EXPECT_EQ(readAll(path("a.Tsp")), kExample) << "the spring file as always";
    EXPECT_TRUE(readAll(path("a.Tsp.maker")).contains("designation=SWP-A"));

    // Saved under another name, changed: the first file's extras stay its own.
    MakerExtras changed = kExtras;
    changed.remarks = "試作";
    edit(changed);
    save(path("b.Tsp"));
    // The second save writes a companion beside b.Tsp, and the one belonging to a.Tsp must still
    // have the first remark.
    EXPECT_TRUE(readAll(path("a.Tsp.maker")).contains("remarks=全数検査"));
    EXPECT_TRUE(readAll(path("b.Tsp.maker")).contains("remarks=試作"));

    // A file without extras brings none; one with them brings its own.
    writeAll(path("plain.Tsp"), kExample);
    m_chooser->answer = path("plain.Tsp");
    m_sheet->show();
    m_sheet->openSheet();
    EXPECT_EQ(m_window->makerExtras(), MakerExtras());
    m_chooser->answer = path("a.Tsp");
    m_sheet->show();
    m_sheet->openSheet();
    EXPECT_EQ(m_window->makerExtras(), kExtras);

    // The report printed from the sheet names the material as ordered, the direction, and the
    // figures in the units chosen.
    UnitSetting::instance().choose(UnitSystem::Si);
    std::vector<PrintJob> jobs;
    m_sheet->setPrintAction([&](QWidget*, const PrintJob& job) { jobs.push_back(job); });
    m_sheet->show();
    m_sheet->findChild<QAction*>(QStringLiteral("actPrintReport"))->trigger();
    // The unit setting is shared by the whole program. It goes back before the first assertion,
    // because a failed ASSERT leaves the test at once and would carry SI units into later tests.
    UnitSetting::instance().choose(UnitSystem::Kgf);
    ASSERT_EQ(jobs.size(), 1u);
    const ParticularsTable& particulars = jobs[0].report->particulars;
    EXPECT_EQ(particulars.units, UnitSystem::Si);
    EXPECT_EQ(particulars.rows.front().value, "SWP-A");
    EXPECT_EQ(jobs[0].report->material, "SWP-A");
    const auto direction = std::find_if(particulars.rows.begin(), particulars.rows.end(),
                                        [](const ParticularsRow& row) { return row.item == "巻方向"; });
    ASSERT_NE(direction, particulars.rows.end());
    EXPECT_EQ(direction->value, "右巻");
    EXPECT_TRUE(m_reports.isEmpty()) << m_reports.join('\n').toStdString();
}

TEST_F(MakerExtrasInTheSheet, ADamagedCompanionIsSaidAndKeptAside)
{
    writeAll(path("d.Tsp"), kExample);
    writeAll(path("d.Tsp.maker"), "helmaro-maker 1\ndesignation SWP-B\n");
    m_chooser->answer = path("d.Tsp");
    m_sheet->show();
    m_sheet->openSheet();
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_TRUE(m_reports[0].contains(QStringLiteral("2 行目が読めないため、使いません")))
        << m_reports[0].toStdString();
    EXPECT_EQ(m_window->makerExtras(), MakerExtras());
    EXPECT_EQ(text("edtd"), QStringLiteral("2")) << "the spring itself opens";
    // Cleared so that the empty list expected at the end speaks for the later save alone.
    m_reports.clear();

    m_sheet->show();
    edit(kExtras);
    save(path("d.Tsp"));
    // The unreadable bytes are moved to a .damaged name unchanged, and the new extras then take
    // the companion's usual name, without a further report.
    EXPECT_EQ(readAll(path("d.Tsp.maker.damaged")), QByteArray("helmaro-maker 1\ndesignation SWP-B\n"));
    EXPECT_TRUE(readAll(path("d.Tsp.maker")).contains("designation=SWP-A"));
    EXPECT_TRUE(m_reports.isEmpty());
}

#ifndef _WIN32
TEST_F(MakerExtrasInTheSheet, AReadOnlyCompanionStaysAndTheSaveSaysSo)
{
    typeFirstWorkedExample();
    m_sheet->show();
    edit(kExtras);
    save(path("r.Tsp"));
    const QByteArray before = readAll(path("r.Tsp.maker"));
    ::chmod(path("r.Tsp.maker").toLocal8Bit().constData(), 0444);
    MakerExtras changed = kExtras;
    // A changed entry makes the new companion differ from the old one, so equal bytes at the end
    // show that the read-only file was not rewritten.
    changed.surface = "めっき";
    edit(changed);
    save(path("r.Tsp"));
    ASSERT_EQ(m_reports.size(), 1);
    // The message has two halves: the spring file was saved, and just the extras were not. A
    // companion that cannot be written must not stop the spring itself from being saved.
    EXPECT_TRUE(
        m_reports[0].startsWith(QStringLiteral("ばねのファイルは保存しましたが、製作項目を保存できません")))
        << m_reports[0].toStdString();
    EXPECT_EQ(readAll(path("r.Tsp.maker")), before);
    m_reports.clear();
}
#endif

} // namespace
} // namespace helmaro
