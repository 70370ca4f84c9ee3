#include "engine/platform/sdl/raster_pool.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/platform/sdl/picture_cache.h"
#include "engine/platform/threads.h"

namespace eng {

RasterPool& RasterPool::shared() {
    static RasterPool pool;
    return pool;
}

RasterPool::~RasterPool() {
    drain();
    {
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        if (t.joinable()) t.join();
}

void RasterPool::ensureWorkers() {
    if (!workers_.empty() || !kThreads) return;
    // SDL shares one description per pixel format and frees it with its last user; held here for good, workers
    // converting pictures never allocate or free it, and never race over it.
    static SDL_PixelFormat* const rgba = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    (void)rgba;
    // A few: the main thread helps while it waits, and the frame's largest picture bounds the wait anyway.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned n = std::clamp(cores - 1, 1u, 4u);
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

void RasterPool::request(const std::string& id, const RasterRequest& r, bool urgent, bool store) {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (auto it = jobs_.find(id); it != jobs_.end()) {
            // Asked for again, now on screen: to the front of the queue.
            if (urgent && it->second->state == Job::State::Queued &&
                std::find(urgent_.begin(), urgent_.end(), id) == urgent_.end()) {
                later_.erase(std::remove(later_.begin(), later_.end(), id), later_.end());
                urgent_.push_back(id);
            }
            return;
        }
        auto job = std::make_shared<Job>();
        job->req = r;
        job->store = store;
        jobs_.emplace(id, std::move(job));
        (urgent ? urgent_ : later_).push_back(id);
        ensureWorkers();
    }
    wake_.notify_one();
}

bool RasterPool::requested(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_);
    return jobs_.count(id) != 0;
}

std::unique_ptr<RasterPool::Result> RasterPool::take(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_);
    auto it = jobs_.find(id);
    if (it == jobs_.end() || it->second->state != Job::State::Done) return nullptr;
    std::unique_ptr<Result> r = std::move(it->second->result);
    jobs_.erase(it);
    return r;
}

std::unique_ptr<RasterPool::Result> RasterPool::wait(const std::string& id) {
    std::unique_lock<std::mutex> lock(m_);
    auto it = jobs_.find(id);
    if (it == jobs_.end()) return nullptr;
    std::shared_ptr<Job> job = it->second;
    if (job->state == Job::State::Queued) {
        // Nobody has begun it: quicker here than behind the workers' queue.
        urgent_.erase(std::remove(urgent_.begin(), urgent_.end(), id), urgent_.end());
        later_.erase(std::remove(later_.begin(), later_.end(), id), later_.end());
        runJob(lock, id, job);
    }
    done_.wait(lock, [&] { return job->state == Job::State::Done; });
    std::unique_ptr<Result> r = std::move(job->result);
    if (auto again = jobs_.find(id); again != jobs_.end() && again->second == job) jobs_.erase(again);
    return r;
}

// Runs a queued job outside the lock (held on entry and on return), wherever it is run: a worker, or the main thread
// that needs the picture now.
void RasterPool::runJob(std::unique_lock<std::mutex>& lock, const std::string& id, const std::shared_ptr<Job>& job) {
    job->state = Job::State::Running;
    ++running_;
    lock.unlock();
    std::optional<Store> store;
    std::unique_ptr<Result> r = run(job->req, job->store, store);
    finish(id, job, std::move(r), std::move(store));
    lock.lock();
}

void RasterPool::finish(const std::string& id, const std::shared_ptr<Job>& job, std::unique_ptr<Result> r,
                        std::optional<Store> store) {
    if (store && !kThreads) {
        write(*store);  // nobody else would
        store.reset();
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        job->result = std::move(r);
        job->state = Job::State::Done;
        --running_;
        if (job->forgotten)
            if (auto it = jobs_.find(id); it != jobs_.end() && it->second == job) jobs_.erase(it);
        // The write goes to a worker, whoever rasterised.
        if (store) stores_.push_back(std::move(*store));
    }
    done_.notify_all();
    if (store) wake_.notify_one();
}

void RasterPool::forget(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_);
    auto it = jobs_.find(id);
    if (it == jobs_.end()) return;
    if (it->second->state == Job::State::Running) {
        it->second->forgotten = true;
        return;
    }
    urgent_.erase(std::remove(urgent_.begin(), urgent_.end(), id), urgent_.end());
    later_.erase(std::remove(later_.begin(), later_.end(), id), later_.end());
    jobs_.erase(it);
}

std::shared_ptr<RasterPool::Job> RasterPool::nextQueued(std::string& id) {
    while (!urgent_.empty() || !later_.empty()) {
        std::deque<std::string>& q = !urgent_.empty() ? urgent_ : later_;
        id = std::move(q.front());
        q.pop_front();
        if (auto it = jobs_.find(id); it != jobs_.end() && it->second->state == Job::State::Queued) return it->second;
    }
    return nullptr;
}

bool RasterPool::runOne() {
    std::unique_lock<std::mutex> lock(m_);
    if (!workers_.empty()) return false;
    std::string id;
    std::shared_ptr<Job> job = nextQueued(id);
    if (job) runJob(lock, id, job);
    return job != nullptr;
}

std::vector<std::string> RasterPool::takeLog() {
    std::lock_guard<std::mutex> lock(m_);
    return std::exchange(log_, {});
}

void RasterPool::drain() {
    std::unique_lock<std::mutex> lock(m_);
    for (auto* q : {&urgent_, &later_}) {
        for (const std::string& id : *q) jobs_.erase(id);
        q->clear();
    }
    // Writes still queued are worth their few milliseconds: the next run starts from them.
    done_.wait(lock, [&] { return running_ == 0 && (stores_.empty() || workers_.empty()); });
    stores_.clear();
    jobs_.clear();
}

void RasterPool::work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !urgent_.empty() || !later_.empty() || !stores_.empty(); });
        if (stopping_) return;
        if (urgent_.empty() && later_.empty()) {
            Store s = std::move(stores_.front());
            stores_.pop_front();
            ++running_;
            lock.unlock();
            write(s);
            lock.lock();
            --running_;
            done_.notify_all();
            continue;
        }
        std::string id;
        if (std::shared_ptr<Job> job = nextQueued(id)) runJob(lock, id, job);
    }
}

void RasterPool::write(Store& s) {
    static std::atomic<bool> failed{false}, trimmed{false};
    // Sizes of every window the game ever had add up: once a run, before its first write, the entries used
    // least recently go, down to a bound.
    if (!trimmed.exchange(true)) PictureDiskCache::trim(std::uint64_t{256} << 20);
    std::string why;
    if (!PictureDiskCache::write(s.key, s.image, why) && !why.empty() && !failed.exchange(true)) {
        std::lock_guard<std::mutex> lock(m_);
        log_.push_back("picture cache: " + why + " (further failures are not logged)");
    }
}

std::unique_ptr<RasterPool::Result> RasterPool::run(const RasterRequest& r, bool store, std::optional<Store>& toStore) {
    auto out = std::make_unique<Result>();
    const std::string key = PictureDiskCache::key(r);
    std::string why;
    switch (PictureDiskCache::read(key, r.form, out->image, why)) {
        case PictureDiskCache::Read::Hit:
            out->ok = true;
            return out;
        case PictureDiskCache::Read::Bad:
            out->log.push_back("picture cache: " + why + "; rasterised again");
            break;
        case PictureDiskCache::Read::Miss:
            break;
    }
    std::string error;
    if (!rasterise(r, out->image, error)) {
        out->log.push_back("picture could not be rasterised: " + r.file + " (" + error + ")");
        return out;
    }
    out->ok = true;
    if (store && !key.empty() && !PictureDiskCache::folder().empty()) {
        // The pixels are shared, not copied: nobody changes them once they are made.
        toStore =
            Store{key, RasterImage{out->image.w, out->image.h, out->image.part, out->image.form, out->image.pixels}};
    }
    return out;
}

}  // namespace eng
