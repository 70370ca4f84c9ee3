// Rasterises pictures on worker threads, through the disk cache: a picture found there is read, one that is not is
// rasterised and (when asked) stored. One pool serves the process, so that work started before the window
// exists (the first scene's pictures, at the top of main()) is found again when the frame needs it.
//
// The drawer asks for every picture a frame needs before it waits for any, so they are made side by side; the
// ones on screen go first. Waiting for a picture that no worker has begun does it on the waiting thread. A build
// without threads has no workers: the pictures on screen are made as they are waited for, the others one a frame.
#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/raster_image.h"

namespace eng {

class RasterPool {
  public:
    static RasterPool& shared();
    ~RasterPool();

    struct Result {
        RasterImage image;
        bool ok = false;
        std::vector<std::string> log;  // for the main thread's log: the log is not for other threads
    };
    // Starts a picture unless it is under way or done already. `urgent` ones go before the others; `store` writes
    // a fresh rasterisation to the disk cache.
    void request(const std::string& id, const RasterRequest& r, bool urgent, bool store);
    bool requested(const std::string& id);
    // The result, handed over once: null when it is not done (take) or was never requested (both).
    std::unique_ptr<Result> take(const std::string& id);
    std::unique_ptr<Result> wait(const std::string& id);
    // Nobody needs it any more (its picture left the frame before it was done): dropped, or, under way, dropped
    // when done.
    void forget(const std::string& id);
    // Without workers (a build without threads): does the most urgent picture nobody has begun, on this thread, and
    // says whether there was one. The frame calls it for the pictures it does not wait for (the other panes).
    bool runOne();
    // Lines for the log from work done after its result was handed over (a failed write to the disk cache).
    std::vector<std::string> takeLog();
    // Lets the running jobs and the writes to the disk cache finish, and drops the pictures not begun: call before
    // the picture library closes.
    void drain();

  private:
    struct Job {
        RasterRequest req;
        bool store = false;
        enum class State { Queued, Running, Done } state = State::Queued;
        bool forgotten = false;
        std::unique_ptr<Result> result;
    };
    // A fresh rasterisation for the disk cache, written after its result is handed over, so nobody waits for it.
    struct Store {
        std::string key;
        RasterImage image;
    };
    void ensureWorkers();
    void work();
    std::shared_ptr<Job> nextQueued(std::string& id);  // the next job nobody has begun (lock held), or null
    void runJob(std::unique_lock<std::mutex>& lock, const std::string& id, const std::shared_ptr<Job>& job);
    void finish(const std::string& id, const std::shared_ptr<Job>& job, std::unique_ptr<Result> r,
                std::optional<Store> store);
    void write(Store& s);
    static std::unique_ptr<Result> run(const RasterRequest& r, bool store, std::optional<Store>& toStore);

    std::mutex m_;
    std::condition_variable wake_, done_;
    std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;
    std::deque<std::string> urgent_, later_;
    std::deque<Store> stores_;
    int running_ = 0;  // jobs and writes under way
    std::vector<std::string> log_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace eng
