/*
 * Drives the index builder's windows and checks the messages shown and the bytes of the index
 * written. Builder makes an empty root directory and shows the form; Build runs one attempt and
 * returns its messages, and UsePicker works the directory picker while it is open. Where an index
 * cannot be replaced, the tests check that the old one survives.
 */
#include "indexbuilder/Main.h"
#include "platform/Directory.h"
#include "tests/support/Limits.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Windows.h"

#include <QComboBox>
#include <QTest>
#include <gmock/gmock.h>

#include <csignal>

namespace quillon {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string Success = "Information: Creazione del file ALBUMS.INF effettuata con successo.";
const std::string Question = "Warning: File ALBUMS.INF esistente. Sostituirlo ?";
const std::string CannotCreate = "Error: Impossibile creare il file ALBUMS.INF.";

// One index record of 260 bytes: a length byte, the name padded with zeros to 255, the count and
// three zero bytes. For alpha that is 5, the name, 250 zeros and the count. A name over 255 bytes
// would wrap the padding length around.
std::string Record(const std::string& name, char count)
{
    return static_cast<char>(name.size()) + name + std::string(255 - name.size(), '\0') + count
        + std::string(3, '\0');
}

void DoubleClickRow(QListWidget& list, int row)
{
    ClickRow(list, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualItemRect(list.item(row)).center());
}

class Builder : public testing::Test {
protected:
    Builder()
    {
        MakeDirectories({"root"});
        Show(Form);
    }

    std::vector<std::string> Build(const QString& directory = "root")
    {
        DirEdit.setText(directory);
        Click(Form, "SpeedButton2");
        return Messages.Take();
    }

    bool UsePicker(const std::function<void(QWidget&, QListWidget&)>& use)
    {
        return UseModal(
            [&] { Click(Form, "SpeedButton1"); },
            [&](QWidget& picker) { use(picker, Find<QListWidget>(picker, "DirectoryListBox")); });
    }

    // Order matters: the scratch directory and the message reader stand before the form opens, and
    // the two references need the form's widgets.
    TScratchDirectory Scratch;
    TMessageReader Messages;
    TMainForm Form;
    QLineEdit& DirEdit = Find<QLineEdit>(Form, "DirEdit");
    QLineEdit& TitleEdit = Find<QLineEdit>(Form, "TitleEdit");
};

TEST_F(Builder, TypedDirectoryAndTitleBecomeTheIndex)
{
    MakeDirectories({"root/Gamma", "root/alpha/cd1", "root/alpha/CD2", "root/Beta/CD3"});
    EXPECT_THAT(ClippedControls(Form), IsEmpty());
    EXPECT_FALSE(TitleEdit.isEnabled());
    QTest::keyClicks(Form.focusWidget(), "root");
    Click(Form, "TitleCheckBox");
    // Types 75 characters, of which the title keeps 60: the space, Rock and 55 marks.
    QTest::keyClicks(&TitleEdit, " Rock" + QString(70, '!'));
    QTest::keyClick(&Form, Qt::Key_Return);
    QTest::keyClick(&Form, Qt::Key_Escape);
    EXPECT_THAT(Messages.Take(), IsEmpty());
    QTest::keyClick(&Form, Qt::Key_E, Qt::AltModifier);

    EXPECT_THAT(Messages.Take(), ElementsAre(Success));
    // Beta holds only CD3 and gets 1: the count is of directories, not the highest number.
    EXPECT_EQ(ReadFile("root/ALBUMS.INF"),
              Record(" Rock" + std::string(55, '!'), 1) + Record("alpha", 2) + Record("Beta", 1)
                  + Record("Gamma", 0));
    EXPECT_TRUE(Form.isVisible());
    Click(Form, "SpeedButtonEsci");
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(Builder, IndexInAnyLetterCaseIsReplacedOnlyOnYes)
{
    WriteFile("root/albums.inf", "old");
    // Without a tick this text is left out, and the title record is empty with count 0.
    TitleEdit.setText("Not ticked");
    Messages.AnswerToQuestions = QMessageBox::No;
    EXPECT_THAT(Build(), ElementsAre(Question));
    EXPECT_EQ(ReadFile("root/albums.inf"), "old");

    Messages.AnswerToQuestions = QMessageBox::Yes;
    EXPECT_THAT(Build(), ElementsAre(Question, Success));
    EXPECT_EQ(ReadFile("root/albums.inf"), Record("", 0));
    // The new index takes over the old spelling, so no ALBUMS.INF appears beside it.
    EXPECT_THAT(platform::ListDirectory("root"), ElementsAre("albums.inf"));
}

TEST_F(Builder, EachRefusalHasItsMessage)
{
    WriteFile("file");
    for (const char* directory : {"", "missing", "file", " root"})
        EXPECT_THAT(Build(directory), ElementsAre("Error: Directory inserita incorretta"));
    // The proc file system reports no free space, so this refusal needs no full disk.
    EXPECT_THAT(
        Build("/proc/sys"),
        ElementsAre("Error: Spazio insufficiente per la memorizzazione del file ALBUMS.INF"));

    MakeDirectories({"other/ALBUMS.INF"});
    EXPECT_THAT(Build("other"), ElementsAre(CannotCreate));

    WriteFile("root/ALBUMS.INF", "old");
    fs::permissions("root/ALBUMS.INF", fs::perms(0444));
    EXPECT_THAT(Build(), ElementsAre(Question, CannotCreate));
    EXPECT_EQ(ReadFile("root/ALBUMS.INF"), "old");
}

TEST_F(Builder, FailedWriteKeepsTheOldIndex)
{
    WriteFile("root/ALBUMS.INF", "old");
    Build("missing"); // lets Qt write its caches before files are limited
    // Passing the file size limit raises SIGXFSZ, which would end the test program; with it
    // ignored, the write fails with an error instead. One record of 260 bytes already exceeds the
    // limit of 100.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto messages = WithLimit(RLIMIT_FSIZE, 100, [&] { return Build(); });

    EXPECT_THAT(
        messages,
        ElementsAre(Question, "Application title: Cannot write root/ALBUMS.INF: File too large"));
    EXPECT_EQ(ReadFile("root/ALBUMS.INF"), "old");
    EXPECT_THAT(platform::ListDirectory("root"), ElementsAre("ALBUMS.INF"));
}

TEST_F(Builder, FailedScanWritesNothing)
{
    // Allows writing and entering but not listing. Privileges are dropped for the build because
    // root could list it all the same.
    fs::permissions("root", fs::perms(0333));
    const auto messages = WithoutPrivileges([&] { return Build(); });
    fs::permissions("root", fs::perms(0700));

    EXPECT_THAT(messages, ElementsAre("Application title: Cannot list root: Permission denied"));
    EXPECT_TRUE(fs::is_empty("root"));
}

TEST_F(Builder, PickerOpensDirectoriesAndHandsTheShownOneBack)
{
    MakeDirectories({"root/Caff\xE8/Album", "root/b", "root/gone", "root/.hidden"});
    WriteFile("root/file");
    const QString root = QString::fromStdString(Scratch.Path() / "root");
    DirEdit.setText("typed before");

    EXPECT_TRUE(UsePicker([&](QWidget& picker, QListWidget& list) {
        EXPECT_THAT(ClippedControls(picker), IsEmpty());
        DoubleClickRow(list, list.count() - 1);
        // The rows above root depend on where the scratch directory lies, so the check starts at
        // root's own row.
        const int rootRow = list.currentRow();
        const auto entries = Entries(list);
        EXPECT_THAT(std::span(entries).subspan(rootRow), ElementsAre("root", "b", "Caffè", "gone"));

        // The relative name works because opening root has made it the working directory.
        fs::remove("gone");
        DoubleClickRow(list, rootRow + 3);
        EXPECT_THAT(Messages.Take(),
                    ElementsAre(testing::StartsWith("Application title: Cannot list")));
        // A single click selects Caffè without opening it, and Escape neither closes the picker
        // nor changes the list; Return then opens the selected row.
        ClickRow(list, rootRow + 2);
        QTest::keyClick(&picker, Qt::Key_Escape);
        EXPECT_EQ(TextOf(picker, "DirEdit"), root);
        EXPECT_EQ(Entries(list), entries);

        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(picker.isVisible());
        Click(picker, "SDButtonOK");
    }));
    EXPECT_EQ(DirEdit.text(), root + "/Caffè");
    // The picker shows è for the byte 0xE8; the index must land in the directory with that byte,
    // not under a UTF-8 name.
    EXPECT_THAT(Build(DirEdit.text()), ElementsAre(Success));
    EXPECT_EQ(ReadFile(Scratch.Path() / "root/Caff\xE8/ALBUMS.INF"),
              Record("", 0) + Record("Album", 0));

    UsePicker([&](QWidget& picker, QListWidget& list) {
        EXPECT_EQ(TextOf(picker, "DirEdit"), root + "/Caffè");
        // Opening the top row is enough to hand / back; SDButtonOK is not clicked here.
        DoubleClickRow(list, 0);
        EXPECT_EQ(Find<QComboBox>(picker, "DriveComboBox").currentIndex(), 0);
    });
    EXPECT_EQ(DirEdit.text(), "/");
}

TEST_F(Builder, AboutWindowClosesOnEnterAndEscape)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        EXPECT_TRUE(UseModal([&] { Click(Form, "InfoSpeedButton"); },
                             [&](QWidget& about) {
                                 EXPECT_THAT(ClippedControls(about), IsEmpty());
                                 EXPECT_EQ(Find(about, "HyperLabel1").property("URL"),
                                           "mailto:" + TextOf(about, "HyperLabel1"));
                                 QTest::keyClick(&about, key);
                             }));
    }
}

} // namespace
} // namespace quillon
