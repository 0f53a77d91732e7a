/*
 * Runs the main dialog, from the choice of a root directory to the written index. The first button
 * fills in the directory through a picker. The second checks the directory, scans it, compares the
 * index size with the free space and asks before it replaces an old index; only then does
 * StoreIndex write. Root and Title read the widgets afresh at each build, so edits made after a
 * pick count.
 */
#include "indexbuilder/Main.h"

#include "indexbuilder/About.h"
#include "indexbuilder/AlbumScan.h"
#include "indexbuilder/SelDir.h"
#include "platform/Directory.h"
#include "platform/Handlers.h"
#include "platform/Text.h"
#include "platform/Volumes.h"

namespace fs = std::filesystem;

namespace quillon {
namespace {

// A failure after the file was created is left to the default error box.
void StoreIndex(const fs::path& path, std::span<const albumindex::TAlbumRecord> albumTable)
{
    // Optional, so that the file can be created inside the try block and written outside it. Only
    // a failed creation gets the message below.
    std::optional<platform::TReplacementFile> albumsFile;
    try {
        albumsFile.emplace(path);
    } catch (const std::system_error&) {
        return platform::ShowError("Impossibile creare il file ALBUMS.INF.");
    }
    albumindex::WriteIndex(*albumsFile, albumTable);
    platform::ShowInformation("Creazione del file ALBUMS.INF effettuata con successo.");
}

} // namespace

TMainForm::TMainForm()
    : TForm(TKind::MainWindow)
{
    ui.setupUi(this);
    ui.DirEdit->setFocus();

    using platform::Bind;
    Bind(ui.TitleCheckBox, &QCheckBox::toggled, this, &TMainForm::TitleCheckBoxClick);
    Bind(ui.SpeedButton1, &QAbstractButton::clicked, this, &TMainForm::SpeedButton1Click);
    Bind(ui.SpeedButton2, &QAbstractButton::clicked, this, &TMainForm::SpeedButton2Click);
    Bind(ui.InfoSpeedButton, &QAbstractButton::clicked, this, &TMainForm::InfoSpeedButtonClick);
    Bind(ui.SpeedButtonEsci, &QAbstractButton::clicked, this, &TMainForm::SpeedButtonEsciClick);
}

void TMainForm::TitleCheckBoxClick()
{
    // Title ignores the text while the box is not checked, so the field is disabled to match.
    ui.TitleEdit->setEnabled(ui.TitleCheckBox->isChecked());
}

void TMainForm::SpeedButton1Click()
{
    TSelectDirForm picker;
    picker.ShowModal(*this);
    // Taken however the picker was closed, as no result of it is looked at here. The path is kept
    // beside its text for Root to compare.
    PickedDir = picker.Directory();
    ui.DirEdit->setText(platform::DecodePath(PickedDir));
}

void TMainForm::SpeedButton2Click()
{
    const fs::path root = Root();
    if (!platform::IsDirectory(root))
        return platform::ShowError("Directory inserita incorretta");

    const auto albumTable = ScanCompilation(root, Title());
    // The old index still takes its space at this point, and that space is not counted as free.
    if (!IndexFits(albumTable.size(), platform::FreeSpace(root)))
        return platform::ShowError(
            "Spazio insufficiente per la memorizzazione del file ALBUMS.INF");

    const auto oldIndex = platform::FindFile(root, albumindex::IndexFileName);
    if (oldIndex && !platform::Confirm("File ALBUMS.INF esistente. Sostituirlo ?"))
        return;
    // An old index is replaced under the path where it was found; the standard name serves only
    // when there is none.
    StoreIndex(oldIndex.value_or(root / albumindex::IndexFileName), albumTable);
}

void TMainForm::InfoSpeedButtonClick()
{
    TAboutForm().ShowModal(*this);
}

void TMainForm::SpeedButtonEsciClick()
{
    close();
}

fs::path TMainForm::Root() const
{
    // The text alone would not lead back to a picked directory whose name is not UTF-8.
    const QString text = ui.DirEdit->text();
    // Once the user edits the text it no longer matches the picked path, and the text itself is
    // used.
    return text == platform::DecodePath(PickedDir) ? PickedDir : fs::path(text.toStdString());
}

std::string TMainForm::Title() const
{
    // An empty title still gets its record, since ScanCompilation makes one in any case.
    return ui.TitleCheckBox->isChecked() ? platform::EncodeText(ui.TitleEdit->text()) : "";
}

} // namespace quillon
