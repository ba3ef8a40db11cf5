/*
 * Hands calls made on other threads to the one thread that has claimed the UI, through a queue
 * under a mutex. Call offers its Execute to Post and, when it was queued, blocks on a future until
 * the owner drains the queue with AfxRunPendingCalls or gives up its role with AfxResetUiThread.
 * Without an owner, or on the owner itself, Post declines and Call runs Execute directly. The wait
 * has no time limit, so an owner has to drain the queue for other threads to get on.
 */
#include "tbwoormviewer/FunctionWrapper.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Must differ from TB_NO_WINDOW (0), which GetThreadMainWnd answers on other threads.
constexpr TbWindow kMainWindow = 1;

struct PendingCall {
    std::function<void()> body;
    std::promise<void> done;

    // An exception goes into the promise, so it surfaces in the thread that waits and the loop
    // draining the queue carries on with the next call.
    void Run() {
        try {
            body();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    }
};

class UiThread {
public:
    static UiThread& Get() {
        static UiThread* thread = new UiThread;
        return *thread;
    }

    bool IsUi() {
        std::lock_guard lock(m_Mutex);
        return !m_Owner || *m_Owner == std::this_thread::get_id();
    }

    void Set() {
        std::lock_guard lock(m_Mutex);
        m_Owner = std::this_thread::get_id();
    }

    void Reset() {
        std::deque<std::shared_ptr<PendingCall>> pending;
        {
            std::lock_guard lock(m_Mutex);
            m_Owner.reset();
            // Clearing the owner and taking the queue under one lock leaves no moment in which a
            // call could be queued with nobody to run it. The calls then run unlocked, because a
            // body may come back to IsUi or Post, which lock the same non-recursive mutex.
            pending.swap(m_Pending);
        }
        for (auto& call : pending) call->Run();
    }

    // Nothing when the calling thread may run the call itself.
    std::optional<std::future<void>> Post(std::function<void()> body) {
        std::lock_guard lock(m_Mutex);
        if (!m_Owner || *m_Owner == std::this_thread::get_id()) return std::nullopt;
        auto call = std::make_shared<PendingCall>();
        call->body = std::move(body);
        // Taken before the push, which moves the pointer away.
        std::future<void> done = call->done.get_future();
        m_Pending.push_back(std::move(call));
        m_Posted.notify_all();
        return done;
    }

    int RunPending(std::chrono::milliseconds timeout) {
        std::deque<std::shared_ptr<PendingCall>> pending;
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Owner || *m_Owner != std::this_thread::get_id()) return 0;
            // The wait releases the lock, so other threads can post meanwhile; a timeout of 0 only
            // checks the queue.
            m_Posted.wait_for(lock, timeout, [this] { return !m_Pending.empty(); });
            pending.swap(m_Pending);
        }
        for (auto& call : pending) call->Run();
        // Counts the batch taken above; calls posted while it ran stay in m_Pending for the next
        // round.
        return static_cast<int>(pending.size());
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Posted;
    std::optional<std::thread::id> m_Owner;
    std::deque<std::shared_ptr<PendingCall>> m_Pending;
};

}  // namespace

TbWindow AfxGetMainWindow() {
    return kMainWindow;
}
TbWindow GetThreadMainWnd() {
    return UiThread::Get().IsUi() ? kMainWindow : TB_NO_WINDOW;
}
void AfxSetUiThread() {
    UiThread::Get().Set();
}
void AfxResetUiThread() {
    UiThread::Get().Reset();
}
bool AfxIsUiThread() {
    return UiThread::Get().IsUi();
}
int AfxRunPendingCalls(std::chrono::milliseconds timeout) {
    return UiThread::Get().RunPending(timeout);
}

bool CBaseFunctionWrapper::Call(bool) {
    // Capturing this is sound because the get() below keeps the wrapper's stack frame in place
    // until Execute has finished.
    std::optional<std::future<void>> done = UiThread::Get().Post([this] { Execute(); });
    if (!done) {
        Execute();
        return true;
    }
    done->get();
    return true;
}
