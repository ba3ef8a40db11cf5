#pragma once
// The thread that logic called by name runs on. Every window of the host belongs to one
// thread, the UI thread, and so do documents; a call that arrives on another thread (a
// web-service call) is handed to the UI thread and waits for it.
//
// Until a thread claims the UI, there is none: every thread counts as the main window's and
// calls run where they are made, which is all that a host working on one thread needs.
#include <chrono>
#include <cstdint>
#include <functional>

// A window as callers by name pass it. 0 is "no window given": the main window's thread.
using TbWindow = std::uint64_t;
constexpr TbWindow TB_NO_WINDOW = 0;

// The main window's handle.
TbWindow AfxGetMainWindow();
// The main window when the calling thread is the UI thread (any thread while there is
// none); TB_NO_WINDOW on another thread.
TbWindow GetThreadMainWnd();
// The calling thread becomes the UI thread.
void AfxSetUiThread();
// No UI thread any more; the calls waiting for it run first, on the calling thread.
void AfxResetUiThread();
bool AfxIsUiThread();
// On the UI thread: runs the calls that other threads wait on, after waiting up to
// `timeout` for the first one. Answers how many ran; 0 on another thread.
int AfxRunPendingCalls(std::chrono::milliseconds timeout = std::chrono::milliseconds(0));

// Runs a piece of logic on the UI thread and returns when it has run.
class CBaseFunctionWrapper {
public:
    explicit CBaseFunctionWrapper(TbWindow window) : m_Window(window) {}
    virtual ~CBaseFunctionWrapper() = default;
    CBaseFunctionWrapper(const CBaseFunctionWrapper&) = delete;
    CBaseFunctionWrapper& operator=(const CBaseFunctionWrapper&) = delete;

    // Runs Execute at once on the UI thread, or hands it over and waits; an exception it
    // throws comes back out of Call. The wrapper and what it refers to live on the
    // caller's stack, so a call always waits: the argument is kept for the callers' form.
    bool Call(bool = false);
    TbWindow GetWindow() const { return m_Window; }

protected:
    virtual void Execute() = 0;

private:
    TbWindow m_Window;
};

// The wrapper of any function, member or global: the callable captures the object, the
// arguments by value or by reference, and where the result goes.
class CFunctionWrapper : public CBaseFunctionWrapper {
public:
    CFunctionWrapper(TbWindow window, std::function<void()> body)
        : CBaseFunctionWrapper(window), m_Body(std::move(body)) {}

protected:
    void Execute() override {
        if (m_Body) m_Body();
    }

private:
    std::function<void()> m_Body;
};
