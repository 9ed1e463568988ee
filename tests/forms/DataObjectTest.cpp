/*
 * Checks how dragged data is read from MIME formats, how it is written back, and which control
 * receives a drag from another program. The first two tests convert between `QMimeData` and
 * `DataObject` without any form. The `OleDrops` fixture then nests three boxes and drives them
 * through `InputSim`; its handlers write each event with the effect, button, position and state
 * they were given into `log`, which the tests compare as a whole.
 */
#include "forms/DataObject.h"
#include "EventLog.h"
#include "FormsFixture.h"
#include "forms/InputSim.h"
#include "forms/PictureBox.h"
#include "names/FileNames.h"

#include <QMimeData>
#include <QStringEncoder>
#include <QUrl>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// Gives two bytes for each UTF-16 unit, low byte first and without a byte order mark, so "A"
// becomes 41 00 in hex. One x-moz-url case uses this form and another plain UTF-8, so `fromMime`
// has to tell them apart from the bytes.
QByteArray utf16(const QString& s)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return encoder(s);
}

TEST(DataObjectFromMime, LocalFilesWinOverTextAndLinksFallBackInOrder)
{
    // Each case expects either files or text, or neither: once a local file is found, plain text
    // and web links beside it are dropped. The HTML case takes the first link only, accepts an
    // upper-case HREF in single quotes, and turns `&amp;` back into `&`.
    const struct {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> formats;
        QStringList files;
        QString text;
    } cases[] = {
        {"file manager: paths also as text/plain",
         {{"text/uri-list", "file:///home/u/a.txt\r\nfile:///home/u/b%20c.pdf\r\n"},
          {"text/plain", "/home/u/a.txt\n/home/u/b c.pdf"}},
         {"/home/u/a.txt", "/home/u/b c.pdf"},
         {}},
        {"file manager: a name that is not UTF-8",
         {{"text/uri-list", "file:///home/u/caf%E9\r\nfile:///home/u/%C3%A9\r\n"}},
         {names::decodeFileName("/home/u/caf\xe9"), QStringLiteral("/home/u/é")},
         {}},
        {"browser link: x-moz-url first line",
         {{"text/x-moz-url", utf16("https://example.org/page\nExample page")},
          {"text/uri-list", "https://example.org/page\r\n"},
          {"text/plain", "Example page"},
          {"text/html", "<a href=\"https://example.org/page\">Example page</a>"}},
         {},
         "https://example.org/page"},
        {"x-moz-url in UTF-8", {{"text/x-moz-url", "https://a.example/\r\nA"}}, {}, "https://a.example/"},
        {"plain text", {{"text/plain", "just some words"}}, {}, "just some words"},
        {"web URI without text", {{"text/uri-list", "https://b.example/x?y=1\r\n"}}, {}, "https://b.example/x?y=1"},
        {"html only",
         {{"text/html", "<p>see <A HREF='https://c.example/?a=1&amp;b=2'>here</A> and <a href=\"https://d.example\">"}},
         {},
         "https://c.example/?a=1&b=2"},
        {"a file and a web link: the file only",
         {{"text/uri-list", "https://e.example/\r\nfile:///tmp/f\r\n"}},
         {"/tmp/f"},
         {}},
        {"nothing usable", {{"application/octet-stream", "\x01\x02"}}, {}, {}},
    };
    for (const auto& c : cases) {
        QMimeData mime;
        for (const auto& [format, data] : c.formats)
            mime.setData(format, data);
        const DataObject data = DataObject::fromMime(mime);
        EXPECT_EQ(data.Files(), c.files) << c.what;
        EXPECT_EQ(data.GetData(vbCFText), c.text) << c.what;
        // A format must be reported exactly when it has content, so an empty file list or text
        // counts as absent.
        EXPECT_EQ(data.GetFormat(vbCFFiles), !c.files.isEmpty()) << c.what;
        EXPECT_EQ(data.GetFormat(vbCFText), !c.text.isEmpty()) << c.what;
    }
}

// Files dragged out to other programs are addresses of their own bytes.
TEST(DataObjectToMime, FileAddressesKeepEachNamesBytes)
{
    // The lone byte E9 is not valid UTF-8, and has to come out as %E9 rather than as the %C3%A9 of
    // a properly encoded é. The # must be escaped as %23, or it would begin a URL fragment and cut
    // the name short.
    const DataObject data({names::decodeFileName("/home/u/caf\xe9"), QStringLiteral("/home/u/b c#.txt")}, {});
    const std::unique_ptr<QMimeData> mime = data.toMime();
    EXPECT_EQ(mime->data(QStringLiteral("text/uri-list")), "file:///home/u/caf%E9\r\nfile:///home/u/b%20c%23.txt\r\n");
    EXPECT_EQ(DataObject::fromMime(*mime).Files(), data.Files());
}

// Drops go to the deepest control under the point whose OLEDropMode is
// manual: `inner` takes them itself, `plain` (inside `outer`) passes them to
// `outer`; the form takes none.
struct OleDrops : FormsFixture, ::testing::Test {
    PictureBox& outer = form.create<PictureBox>(QStringLiteral("outer"), &form);
    PictureBox& plain = form.create<PictureBox>(QStringLiteral("plain"), &outer);
    PictureBox& inner = form.create<PictureBox>(QStringLiteral("inner"), &outer);
    InputSim sim{app};
    EventLog log;
    QMimeData files;

    OleDrops()
    {
        for (PictureBox* box : {&outer, &plain, &inner})
            box->setBorderStyle(0);
        // All in twips: `plain` fills the top left quarter of `outer` and `inner` the top right
        // one. A point in `plain` therefore has the same coordinates in `outer`, while a point in
        // `inner` gains 1500 across.
        outer.Move(0, 0, 3000, 3000);
        plain.Move(0, 0, 1500, 1500);
        inner.Move(1500, 0, 1500, 1500);
        outer.OLEDropMode = vbOLEDropManual;
        inner.OLEDropMode = vbOLEDropManual;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x y"))});
        for (PictureBox* box : {&outer, &inner}) {
            box->on().OLEDragOver = [this](Control& c, DataObject& data, int& effect, int button, int shift, double x,
                                           double y, int state) {
                log.add(c, QStringLiteral("OLEDragOver %1 %2 %3 %4 %5 %6")
                               .arg(data.Files().join(QLatin1Char(',')))
                               .arg(effect)
                               .arg(button)
                               .arg(shift)
                               .arg(EventLog::at(x, y))
                               .arg(state));
                // Only `inner` narrows the effect. `outer` leaves it as it came, so `oleOver`
                // returns the same 7 its handler was given.
                if (c.Name() == QLatin1String("inner"))
                    effect = vbDropEffectCopy;
            };
            box->on().OLEDragDrop = [this](Control& c, DataObject& data, int& effect, int button, int, double x,
                                           double y) {
                log.add(c, QStringLiteral("OLEDragDrop %1 %2 %3 %4")
                               .arg(data.Files().join(QLatin1Char(',')))
                               .arg(effect)
                               .arg(button)
                               .arg(EventLog::at(x, y)));
            };
        }
    }
};

TEST_F(OleDrops, OverStatesAndTheDropReachTheNearestManualTarget)
{
    // The first move over a target arrives as state 0 and the next as state 2. Crossing to `inner`
    // sends `outer` a state 1 with no effect or button, at the new point in its own coordinates:
    // 1500 + 150 = 1650.
    EXPECT_EQ(sim.oleOver(plain, files, QPointF(150, 150)), 7);
    EXPECT_EQ(sim.oleOver(plain, files, QPointF(300, 150)), 7);
    EXPECT_EQ(sim.oleOver(inner, files, QPointF(150, 150), 7, vbLeftButton, vbCtrlMask), vbDropEffectCopy);
    // The drop starts again from the full effect, not from the copy that `inner` chose while the
    // pointer was over it. Its drop handler changes nothing, so 7 comes back.
    EXPECT_EQ(sim.oleDrop(inner, files, QPointF(300, 300)), 7);
    EXPECT_EQ(log.take(), (QStringList{
                              "outer OLEDragOver /tmp/x y 7 1 0 150 150 0",
                              "outer OLEDragOver /tmp/x y 7 1 0 300 150 2",
                              "outer OLEDragOver /tmp/x y 0 0 0 1650 150 1",
                              "inner OLEDragOver /tmp/x y 7 1 2 150 150 0",
                              // Released where it was last told of, as X drops.
                              "inner OLEDragOver /tmp/x y 7 1 0 300 300 2",
                              "inner OLEDragDrop /tmp/x y 7 1 300 300",
                          }));
}

TEST_F(OleDrops, LeavingTheWindowAndDroppingWhereNothingTakesIt)
{
    // With no point given, the middle of the 1500 wide box is used, hence 750 750. Leaving the
    // window repeats that last point with state 1.
    sim.oleOver(inner, files);
    sim.oleLeave();
    // With `outer` refusing too, no control from `plain` upwards takes drops, so both calls give
    // no effect and add nothing to the log.
    outer.OLEDropMode = vbOLEDropNone;
    EXPECT_EQ(sim.oleOver(plain, files), vbDropEffectNone);
    EXPECT_EQ(sim.oleDrop(plain, files), vbDropEffectNone);
    EXPECT_EQ(log.take(), (QStringList{"inner OLEDragOver /tmp/x y 7 1 0 750 750 0",
                                       "inner OLEDragOver /tmp/x y 0 0 0 750 750 1"}));
}

} // namespace
