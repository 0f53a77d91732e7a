/*
 * Checks which cover pictures the window shows as albums change, and how it copes with unreadable
 * ones. Picture encodes a plain image in memory, the tests store it beside the songs, and Pages
 * reads both labels and notices back as one string, front first.
 */
#include "player/Cover.h"
#include "tests/player/PlayerWindow.h"

#include <QBuffer>

namespace tunavo {
namespace {

using testing::HasSubstr;

std::string Picture(const QColor& colour, const char* format = "jpeg")
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

class Covers : public TPlayerWindowTest {
protected:
    // What the front and the back page show: a colour, the notice, or (wrongly) both or neither.
    std::string Pages()
    {
        return Page("FrontCoverImage", "FCNDStaticText") + '|'
            + Page("BackCoverImage", "BCNDStaticText");
    }

    std::string Page(const char* image, const char* notice)
    {
        const QImage picture = Find<QLabel>(*Form, image).pixmap().toImage();
        // JPEG is lossy, so the colour is judged by a threshold on red. Pixel (192, 172) is the
        // last one of a 193 by 173 picture, which shows that the picture fills that area.
        const std::string colour = picture.isNull() ? ""
            : qRed(picture.pixel(192, 172)) > 128   ? "red"
                                                    : "blue";
        return colour + (Find(*Form, notice).isHidden() ? "" : "notice");
    }
};

TEST_F(Covers, FollowTheAlbumAndComeFromItsOwnDirectory)
{
    WriteIndex({{"a"}, {"b\xE8", 1}, {"c"}});
    WriteFile("a/FRONT.JPG", Picture(Qt::red));
    WriteFile("a/back.jpg", Picture(Qt::blue));
    // A front picture inside CD1 does not count: the album's own directory has none, so the notice
    // is expected.
    WriteFile("b\xE8/CD1/front.jpg", Picture(Qt::blue));
    WriteFile("b\xE8/back.jpg", Picture(Qt::red));
    Start();
    EXPECT_EQ(Pages(), "red|blue");
    ClickRow(AlbumList(), 1);
    EXPECT_EQ(Pages(), "notice|red");
    ClickRow(AlbumList(), 2);
    EXPECT_EQ(Pages(), "notice|notice");

    // The factor 2 doubles both sides: 193 becomes 386 and 173 becomes 346.
    EXPECT_EQ(LoadCover("a/back.jpg", {193, 173}, 2).size(), QSize(386, 346));
}

TEST_F(Covers, BadOneIsReportedOnceAndDoesNotCostTheOther)
{
    std::string gigantic = Picture(Qt::red);
    // FF C0 starts the JPEG frame header. Two bytes of marker, two of length and one of precision
    // come before height and width, so offset 5 overwrites both with 60000.
    gigantic.replace(gigantic.find("\xFF\xC0") + 5, 4, BigEndian(60000U << 16 | 60000U));

    WriteIndex({{"a"}});
    WriteFile("a/back.jpg", Picture(Qt::blue));
    for (const std::string& bytes :
         {std::string(), Picture(Qt::red, "png"), Picture(Qt::red).substr(0, 50), gigantic}) {
        WriteFile("a/front.jpg", bytes);
        Start();
        // Painting again before the messages are taken would reveal a picture that is read, and
        // reported, once per paint.
        Form->repaint();
        EXPECT_THAT(Messages.Take(),
                    ElementsAre(HasSubstr("Cannot read the JPEG picture ./a/front.jpg")));
        EXPECT_EQ(Pages(), "notice|blue");
    }
}

} // namespace
} // namespace tunavo
