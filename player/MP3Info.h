#pragma once

#include "audioinfo/Audiolex.h"
#include "platform/Form.h"
#include "player/ui_MP3Info.h"

namespace tunavo {

// The file and frame-header data of a song.
class TMP3InfoForm : public platform::TForm {
    Q_OBJECT

public:
    TMP3InfoForm();

    // Shows the song modally. The object is read only before the window opens, so it may be
    // replaced meanwhile.
    void ShowSong(const audioinfo::TMPEGAudio& song, QWidget& owner);

private:
    void FormActivate(const audioinfo::TMPEGAudio& song);
    void OkButtonClick() { close(); }

    Ui::MP3InfoForm ui;
};

} // namespace tunavo
