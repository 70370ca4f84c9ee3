// The disk cache of rasterised pictures and the pool that fills it: what is read back is exactly what was
// rasterised, and an entry that cannot be trusted is reported and replaced, never drawn.
#include "engine/platform/sdl/picture_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/raster_pool.h"

namespace eng::test {
namespace {
namespace fs = std::filesystem;

// Sizes, drawn part, form and byte count are compared first, so memcmp runs on two buffers of
// equal length. Two pictures without bytes count as equal with their pixel pointers left unread.
bool samePixels(const RasterImage& a, const RasterImage& b) {
    return a.w == b.w && a.h == b.h && SDL_RectEquals(&a.part, &b.part) && a.form == b.form && a.bytes() == b.bytes() &&
           (a.bytes() == 0 || std::memcmp(a.pixels.get(), b.pixels.get(), a.bytes()) == 0);
}

// Each test starts with an empty cache folder and its own copy of one picture. Tests change req_
// as they need, and draw() and fresh() both read it at the moment of the call, so expected and
// drawn pictures match only if req_ stays put between them.
class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip leaves SetUp with root_ still empty, and TearDown runs all the same.
        if (!media::image()) GTEST_SKIP() << "no picture library";
        Log::toStderr(false);
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal after it clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("catdays-picture-cache-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "cache");
        // A copy, because one test rewrites the picture in place and the shared asset must stay as
        // it is.
        fs::copy_file(fs::path(CATDAYS_TEST_ASSETS) / "sprites/blob/blob_1.svg", root_ / "blob.svg");
        PictureDiskCache::setFolder((root_ / "cache").string());
        req_.file = (root_ / "blob.svg").string();
        req_.w = 90, req_.h = 70;
    }
    void TearDown() override {
        // The pool outlives the test, so its work has to end before the folder goes; a late write
        // could otherwise land in a folder that is being deleted.
        RasterPool::shared().drain();
        // The folder setting outlives the fixture too, so it is cleared rather than left pointing
        // at a removed path.
        PictureDiskCache::setFolder("");
        fs::remove_all(root_);
    }
    // Calls the rasteriser directly, past pool and disk cache, which makes its result the
    // reference for both.
    RasterImage fresh() {
        RasterImage img;
        std::string error;
        EXPECT_TRUE(rasterise(req_, img, error)) << error;
        return img;
    }
    // Through the pool, as the drawer asks; its writes are finished on return.
    RasterPool::Result draw(const std::string& id) {
        // The wait fetches the result and the drain lets the disk write finish, so a test may look
        // at the cache files straight away. If the wait yields nothing, the caller gets a default
        // Result.
        RasterPool::shared().request(id, req_, true, true);
        auto r = RasterPool::shared().wait(id);
        RasterPool::shared().drain();
        return r ? std::move(*r) : RasterPool::Result{};
    }
    // The order is whatever the directory gives, so callers rely on the count, or on front() when
    // there is one entry. A missing folder makes the iterator throw.
    std::vector<fs::path> entries() {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(root_ / "cache")) out.push_back(e.path());
        return out;
    }
    fs::path root_;
    RasterRequest req_;
};

TEST_F(PictureCacheTest, APictureIsStoredOnceAndReadBackPixelForPixel) {
    for (PixelForm form : {PixelForm::PremultipliedArgb, PixelForm::StraightRgba}) {
        for (bool grey : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(form)) + (grey ? " grey" : ""));
            req_.form = form;
            req_.grey = grey;
            const RasterImage expected = fresh();
            ASSERT_GT(expected.bytes(), 0u);
            EXPECT_LT(expected.part.w, req_.w);  // the transparent margin is cut away
            const RasterPool::Result made = draw("first");
            ASSERT_TRUE(made.ok);
            EXPECT_TRUE(samePixels(made.image, expected));
            RasterImage read;
            std::string why;
            // Reads the file itself, without the pool, to show that the entry on disk is good and
            // not just the picture handed back.
            ASSERT_EQ(PictureDiskCache::read(PictureDiskCache::key(req_), form, read, why), PictureDiskCache::Read::Hit)
                << why;
            EXPECT_TRUE(samePixels(read, expected));
            // The same request under another id must be met without a complaint in the log and
            // without a further entry: the loop draws eight times, yet four files remain at the
            // end.
            const RasterPool::Result again = draw("again");
            EXPECT_TRUE(again.ok && again.log.empty());
            EXPECT_TRUE(samePixels(again.image, expected));
        }
    }
    EXPECT_EQ(entries().size(), 4u);  // one per form and shade
}

TEST_F(PictureCacheTest, AnEntryThatCannotBeTrustedIsReportedAndThePictureRasterisedAgain) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* logged;
    };
    // The edits passed here keep the file's length, so a length check alone cannot notice them.
    // The reader is closed before the file is truncated and written anew.
    auto rewrite = [](const fs::path& p, const std::function<void(std::string&)>& edit) {
        std::string bytes;
        {
            std::ifstream in(p, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        edit(bytes);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    };
    // The byte positions 1, 36 and 37 belong to the entry's layout and must follow it when it
    // changes. "hello" has only five bytes, so it is reported as cut short before its magic
    // matters. Flipping one bit with ^= 0x40 is certain to change the byte, whatever it was.
    const std::vector<Case> cases = {
        {"cut short", [&](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }, "cut short"},
        {"a changed pixel", [&](const fs::path& p) { rewrite(p, [](std::string& b) { b[b.size() - 9] ^= 0x40; }); },
         "damaged pixels"},
        {"not an entry at all", [&](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "hello"; }, "cut short"},
        {"another file's magic", [&](const fs::path& p) { rewrite(p, [](std::string& b) { b[1] = 'X'; }); },
         "not an entry of this cache"},
        {"a part larger than the picture",
         [&](const fs::path& p) { rewrite(p, [](std::string& b) { b[36] = 0x7f, b[37] = 0x7f; }); },
         "a damaged header"},
        {"empty", [&](const fs::path& p) { fs::resize_file(p, 0); }, "cut short"},
    };
    const RasterImage expected = fresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This removes the folder itself, not just its files, so the next store has to create it
        // again before entries() can list it.
        fs::remove_all(root_ / "cache");
        ASSERT_TRUE(draw("store").ok);
        ASSERT_EQ(entries().size(), 1u);
        c.damage(entries().front());
        // The unchanged req_ leads to the damaged entry. The damage costs one log line, not the
        // picture: the result is still ok.
        const RasterPool::Result r = draw("damaged");
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(samePixels(r.image, expected));
        ASSERT_EQ(r.log.size(), 1u);
        EXPECT_NE(r.log[0].find("picture cache: "), std::string::npos) << r.log[0];
        EXPECT_NE(r.log[0].find(c.logged), std::string::npos) << r.log[0];
        // The damaged entry was replaced by a good one.
        RasterImage read;
        std::string why;
        EXPECT_EQ(PictureDiskCache::read(PictureDiskCache::key(req_), req_.form, read, why),
                  PictureDiskCache::Read::Hit)
            << why;
    }
}

TEST_F(PictureCacheTest, AChangedPictureFileIsNeverServedFromItsOldEntry) {
    ASSERT_TRUE(draw("old").ok);
    // Another colour, and a modification time of its own.
    std::string svg;
    {
        std::ifstream in(req_.file, std::ios::binary);
        svg.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Both colours are seven characters long, so the file keeps its size and the size cannot give
    // the change away.
    const std::string from = "#f6a24a", to = "#2040e0";
    const auto at = svg.find(from);
    ASSERT_NE(at, std::string::npos);
    svg.replace(at, from.size(), to);
    std::ofstream(req_.file, std::ios::binary | std::ios::trunc) << svg;
    // Five seconds forward keeps the two times apart even where the file system's clock is coarse.
    fs::last_write_time(req_.file, fs::last_write_time(req_.file) + std::chrono::seconds(5));
    const RasterImage expected = fresh();
    const RasterPool::Result r = draw("new");
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(samePixels(r.image, expected));
    // The old entry stays beside the new one; it is passed over, not overwritten.
    EXPECT_EQ(entries().size(), 2u);
}

// A picture that leaves the frame before it is done is not kept for nobody, whether it was queued, under way or done.
TEST_F(PictureCacheTest, AForgottenPictureLeavesNothingInThePool) {
    RasterPool& pool = RasterPool::shared();
    std::vector<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        ids.push_back("forgotten" + std::to_string(i));
        // Widths 60 to 71 make twelve different pictures.
        req_.w = 60 + i;
        pool.request(ids.back(), req_, false, true);
    }
    const std::string done = ids.back();
    // Once the last one is done, the others may be queued, under way or done, depending on the
    // workers.
    ASSERT_TRUE(pool.wait(done));
    for (const std::string& id : ids) pool.forget(id);
    // Those under way go as they finish (a generous bound: this waits for them, it does not time them).
    auto anyLeft = [&] { return std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return pool.requested(id); }); };
    // Ends as soon as none is left; after 5000 rounds it gives up and the checks below name the
    // ids that remain.
    for (int i = 0; i < 5000 && anyLeft(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const std::string& id : ids) EXPECT_FALSE(pool.requested(id)) << id;
}

// A picture that asks more of the rasteriser than any of the game's could (a damaged or hostile file) is refused
// at once with its reason, and so is anything in a picture's place that is not a regular file; the drawer then
// leaves its box empty.
TEST_F(PictureCacheTest, APictureBeyondTheBudgetIsRefusedWithItsReason) {
    const std::string blob = req_.file;
    std::string paths = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">";
    // The enclosing svg element counts too: 10000 paths and the root make 10001, one over the
    // limit.
    for (std::size_t i = 0; i < kMaxSvgElements; ++i) paths += "<path d=\"M0 0L99 99\" stroke=\"#000\"/>";
    std::ofstream(root_ / "paths.svg") << paths << "</svg>";
    std::ofstream(root_ / "bytes.svg") << std::string(kMaxSvgBytes + 1, ' ');
    // Nobody writes to this pipe, so a plain open for reading would block; the file's type has to
    // be checked before that.
    ASSERT_EQ(mkfifo((root_ / "fifo.svg").c_str(), 0644), 0);
    struct Case {
        std::string file;
        int w, h;
        const char* why;  // empty: drawn
    };
    const Case cases[] = {
        {blob, 90, 70, ""},
        {(root_ / "paths.svg").string(), 90, 70, "too much to draw: 10001 elements, at most 10000"},
        {(root_ / "bytes.svg").string(), 90, 70, "it is larger than 1 MiB"},
        {blob, 9000, 8000, "too large to draw: 9000 x 8000 pixels"},
        {(root_ / "fifo.svg").string(), 90, 70, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RasterRequest r = req_;
        r.file = c.file, r.w = c.w, r.h = c.h;
        RasterImage img;
        std::string error;
        // An empty reason means the picture must be drawn, and then the error has to stay empty as
        // well.
        EXPECT_EQ(rasterise(r, img, error), !*c.why);
        EXPECT_EQ(error, c.why);
    }
}

// SetUp's cache folder still exists here, so entries() can show that nothing reached it. Having no
// folder is a plain miss and is not logged.
TEST_F(PictureCacheTest, WithoutAFolderNothingIsWritten) {
    PictureDiskCache::setFolder("");
    const RasterPool::Result r = draw("nowhere");
    EXPECT_TRUE(r.ok && r.log.empty());
    EXPECT_TRUE(entries().empty());
    RasterImage read;
    std::string why;
    EXPECT_EQ(PictureDiskCache::read(PictureDiskCache::key(req_), req_.form, read, why), PictureDiskCache::Read::Miss);
}

}  // namespace
}  // namespace eng::test
