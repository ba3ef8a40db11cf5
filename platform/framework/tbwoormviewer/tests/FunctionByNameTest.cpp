// Functions called by name, written here as a library writes them: the logic, its body in
// the registry and its exported C form.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CApplicationErrorException.h"
#include "tboledb/SqlException.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/WebServiceState.h"

namespace {

// The logic: a client document's member, answering one row per call.
class CTestGrid : public CObject {
    DECLARE_DYNAMIC(CTestGrid)
public:
    // Rows 1 and 2 exist. Any other row is counted in calls but returns false before a reference
    // parameter is touched. The quantity is added to what came in: a caller passing 1.0 gets 11.0
    // for row 1 and 21.0 for row 2, so a result is right only if the incoming value really reached
    // the logic.
    DataBool Rapporto(DataInt row, DataStr& container, DataQty& delivered, DataDate& date) {
        ++calls;
        // Kept so that a test can tell on which thread the body ran, whichever thread made the
        // call.
        thread = std::this_thread::get_id();
        if (row < 1 || row > 2) return false;
        container = row == 1 ? "CASSA12" : "FUSTO30";
        delivered = delivered + 10.0 * row;
        date = DataDate(2, 3, 2025);
        return true;
    }
    int calls = 0;
    std::thread::id thread;
};
IMPLEMENT_DYNAMIC(CTestGrid, CObject)

class CTestDoc : public CObject {
    DECLARE_DYNAMIC(CTestDoc)
public:
    CTestGrid grid;
    // Declared after the grid, so it is destroyed before it: the handle is withdrawn while the
    // rest of the document still stands.
    CContextRegistration handle{this};
};
IMPLEMENT_DYNAMIC(CTestDoc, CObject)

// A state object kept between the calls of a report run.
class CTestState : public CObject {
    DECLARE_DYNAMIC(CTestState)
public:
    CTestState() { ++live; }
    ~CTestState() override { --live; }
    // The item is written back in upper case, and the answer grows with each call on the same
    // object (1.5, then 3.0), which shows whether two calls met the same state.
    DataQty OnHand(DataStr& item) {
        item = ToUpper(item.GetString());
        return ++asked * 1.5;
    }
    int asked = 0;
    // Counts the objects alive across the whole process; a test that forgets to dispose of its
    // state would upset the check for 0 in another test.
    static inline std::atomic<int> live = 0;
    static inline std::thread::id createdOn;
};
IMPLEMENT_DYNAMIC(CTestState, CObject)

void Rapporto(CFunctionCall& call) {
    // The template argument is the type the handle must resolve to; the string is only the name
    // that appears in the error, "Invalid context object: CTestGrid".
    CTestGrid& grid = call.Context<CTestDoc>("CTestGrid")->grid;
    // The parameters are bound by reference to the call's own values, so what the logic writes is
    // there to be read after the run.
    call.Result<DataBool>() = grid.Rapporto(call.Param<DataInt>(0), call.Param<DataStr>(1),
                                            call.Param<DataQty>(2), call.Param<DataDate>(3));
}
// Built during static initialization, so the name is known before a test runs. The order of
// AddParam gives the indexes used by Param above, and the parameters marked PARAM_INOUT are the
// ones the exported form takes by pointer.
const CFunctionRegistrar kRapporto(
    CFunctionDescription("__CTestGrid_Rapporto", DataBool())
        .SetContext()
        .AddParam("row", DataInt())
        .AddParam("container", DataStr(), CDataObjDescription::PARAM_INOUT)
        .AddParam("delivered", DataQty(), CDataObjDescription::PARAM_INOUT)
        .AddParam("date", DataDate(), CDataObjDescription::PARAM_INOUT),
    &Rapporto);

void CreateState(CFunctionCall& call) {
    CTestState::createdOn = std::this_thread::get_id();
    // The new object is left to the registry and only its handle goes back to the caller; nothing
    // here keeps the pointer.
    call.SetReturnHandle(AfxAddWebServiceStateObject(new CTestState));
}
const CFunctionRegistrar kCreate(CFunctionDescription("__TestState_Create").SetReturnsHandle(),
                                 &CreateState);

void DisposeState(CFunctionCall& call) {
    // Existence is tested first, so disposing of an unknown or already removed handle is a plain
    // false and not an error. GetContext is used instead of Context, which would refuse such a
    // handle.
    call.Result<DataBool>() = AfxExistWebServiceStateObject(call.GetContext()) &&
                              AfxRemoveWebServiceStateObject(call.GetContext(), true);
}
const CFunctionRegistrar kDispose(
    CFunctionDescription("__TestState_Dispose", DataBool()).SetContext(), &DisposeState);

void OnHand(CFunctionCall& call) {
    call.Result<DataQty>() = call.Context<CTestState>("CTestState")->OnHand(call.Param<DataStr>(0));
}
const CFunctionRegistrar kOnHand(CFunctionDescription("__TestState_OnHand", DataQty())
                                     .SetContext()
                                     .AddParam("item", DataStr(), CDataObjDescription::PARAM_INOUT),
                                 &OnHand);

// Bodies that fail the way logic can: the frame must turn each into an error result.
void FailSql(CFunctionCall&) {
    throw SqlException("no such table: QV_SaleEmpty");
}
const CFunctionRegistrar kFailSql(CFunctionDescription("__Test_FailSql", DataBool()), &FailSql);
void FailOther(CFunctionCall&) {
    // An int carries no message and does not derive from std::exception, so only a catch-all can
    // stop it; the expected text is then "unknown error".
    throw 42;
}
const CFunctionRegistrar kFailOther(CFunctionDescription("__Test_FailOther", DataBool()),
                                    &FailOther);

}  // namespace

// Strings are passed as pointers to the caller's pointer because the call may replace the string
// itself. The date travels as text. Being noexcept, an exception leaving the frame would end the
// process.
extern "C" bool __CTestGrid_Rapporto(TbWindow window, TbHandle doc, int row, TbString* container,
                                     double* delivered, TbString* date) noexcept {
    return TbCallByNameOn<bool>("__CTestGrid_Rapporto", window, doc, row, container, delivered,
                                date);
}
extern "C" TbHandle __TestState_Create(TbWindow window) noexcept {
    return TbCallByName<TbHandle>("__TestState_Create", window);
}
extern "C" bool __TestState_Dispose(TbWindow window, TbHandle state) noexcept {
    return TbCallByNameOn<bool>("__TestState_Dispose", window, state);
}
extern "C" double __TestState_OnHand(TbWindow window, TbHandle state, TbString* item) noexcept {
    return TbCallByNameOn<double>("__TestState_OnHand", window, state, item);
}

namespace {

// Raw arguments as a caller outside C++ holds them.
struct RawRow {
    TbString container = TbStringAlloc("OLD");
    double delivered = 1.0;
    TbString date = TbStringAlloc("");
    // Frees whatever the fields point to at the end, which after a successful call are the
    // replacements and not the strings allocated here.
    ~RawRow() {
        TbStringFree(container);
        TbStringFree(date);
    }
};

TEST(FunctionByNameTest, ByNameRunsTheSameCodeAsTheDirectCall) {
    CTestDoc doc;
    // Two rows that exist and one that does not, so both the true and the false answer are
    // compared over the three routes: direct, by name and exported.
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        DataStr container("OLD");
        DataQty delivered(1.0);
        DataDate date;
        const bool direct = doc.grid.Rapporto(row, container, delivered, date);

        CFunctionCall call("__CTestGrid_Rapporto", TB_NO_WINDOW, doc.handle.GetHandle());
        // The date is left unset: it keeps the empty default from the description, just like the
        // date of the direct call.
        call.Param<DataInt>(0) = row;
        call.Param<DataStr>(1) = "OLD";
        call.Param<DataQty>(2) = 1.0;
        call.Run();
        EXPECT_EQ(bool(call.Result<DataBool>()), direct);
        EXPECT_EQ(call.Param<DataStr>(1).GetString(), container.GetString());
        EXPECT_DOUBLE_EQ(call.Param<DataQty>(2), delivered);
        EXPECT_EQ(call.Param<DataDate>(3), date);

        RawRow raw;
        EXPECT_EQ(__CTestGrid_Rapporto(AfxGetMainWindow(), doc.handle.GetHandle(), row,
                                       &raw.container, &raw.delivered, &raw.date),
                  direct);
        // For row 3 the answer is false with no error, which is how a caller tells the logic's own
        // false from a refused call.
        EXPECT_EQ(TbGetLastError(), nullptr);
        EXPECT_STREQ(raw.container, container.GetString().c_str());
        EXPECT_DOUBLE_EQ(raw.delivered, delivered);
        EXPECT_STREQ(raw.date, std::get<std::string>(date.GetDbValue()).c_str());
    }
    // Three rows by three routes make nine calls, so no route skipped the logic.
    EXPECT_EQ(doc.grid.calls, 9);
}

TEST(FunctionByNameTest, AStringComesBackAsANewCopyAndTheOldOneIsFreed) {
    CTestDoc doc;
    RawRow raw;
    // Kept only to compare addresses; after the call it points to freed memory and must not be
    // read.
    const TbString given = raw.container;
    // Taken once both strings of the row exist, so an equal count afterwards means that every new
    // copy was matched by a free.
    const long live = TbStringLiveCount();
    // Row 3 does not exist: the logic leaves the container as it came.
    EXPECT_FALSE(__CTestGrid_Rapporto(TB_NO_WINDOW, doc.handle.GetHandle(), 3, &raw.container,
                                      &raw.delivered, &raw.date));
    EXPECT_NE(raw.container, given);
    EXPECT_STREQ(raw.container, "OLD");
    // The date went in as empty text and comes back in the stored form of an empty date, although
    // the logic never set it.
    EXPECT_STREQ(raw.date, DataDate::EmptyStored);
    EXPECT_EQ(TbStringLiveCount(), live);
}

TEST(FunctionByNameTest, ARefusedCallAnswersAnErrorAndLeavesTheArgumentsAlone) {
    CTestDoc doc;
    // The inner scope ends the document's life, leaving a handle that was once valid.
    TbHandle stale = 0;
    {
        CTestDoc gone;
        stale = gone.handle.GetHandle();
    }
    // A live handle, but of another class: it must fail on its type, not on its absence.
    const TbHandle state = __TestState_Create(TB_NO_WINDOW);
    const struct {
        const char* what;
        TbHandle context;
        int row;
        const char* error;
    } cases[] = {
        {"stale document", stale, 1, "Invalid context object: CTestGrid"},
        {"state object as document", state, 1, "Invalid context object: CTestGrid"},
        {"no context", 0, 1, "Invalid context object: CTestGrid"},
    };
    for (const auto& c : cases) {
        RawRow raw;
        const TbString given = raw.container;
        EXPECT_FALSE(__CTestGrid_Rapporto(TB_NO_WINDOW, c.context, c.row, &raw.container,
                                          &raw.delivered, &raw.date))
            << c.what;
        ASSERT_NE(TbGetLastError(), nullptr) << c.what;
        EXPECT_STREQ(TbGetLastError(), c.error) << c.what;
        // Compares the pointer and not the text: a refused call must not even swap the string for
        // an equal copy.
        EXPECT_EQ(raw.container, given) << c.what;
        EXPECT_DOUBLE_EQ(raw.delivered, 1.0) << c.what;
    }
    // A document passed to the state object's function is refused with that class's name.
    TbString item = TbStringAlloc("x");
    // A refused call with a double result answers 0.0, which could also be a real quantity, so the
    // error text has to be checked as well.
    EXPECT_EQ(__TestState_OnHand(TB_NO_WINDOW, doc.handle.GetHandle(), &item), 0.0);
    EXPECT_STREQ(TbGetLastError(), "Invalid context object: CTestState");
    TbStringFree(item);
    EXPECT_TRUE(__TestState_Dispose(TB_NO_WINDOW, state));
    EXPECT_EQ(doc.grid.calls, 0);
}

TEST(FunctionByNameTest, NoExceptionCrossesTheExport) {
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"__Test_FailSql", "no such table: QV_SaleEmpty"},
        {"__Test_FailOther", "unknown error"},
        {"__Test_Missing", "Unknown function: __Test_Missing"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(TbCallByName<bool>(c.name, TB_NO_WINDOW)) << c.name;
        ASSERT_NE(TbGetLastError(), nullptr) << c.name;
        EXPECT_STREQ(TbGetLastError(), c.error) << c.name;
    }
    // The shape of the raw call must match the description.
    CTestDoc doc;
    // One argument against the four described: the count is checked before the body can run.
    EXPECT_FALSE(
        TbCallByNameOn<bool>("__CTestGrid_Rapporto", TB_NO_WINDOW, doc.handle.GetHandle(), 1));
    EXPECT_STREQ(TbGetLastError(), "__CTestGrid_Rapporto takes 4 arguments, not 1");
    // A pointer to double fits the third argument but not the second, the container. The message
    // counts from 1, whereas Param counts from 0.
    double number = 0;
    EXPECT_FALSE(TbCallByNameOn<bool>("__CTestGrid_Rapporto", TB_NO_WINDOW, doc.handle.GetHandle(),
                                      1, &number, &number, &number));
    EXPECT_STREQ(TbGetLastError(),
                 "Argument 2 of __CTestGrid_Rapporto cannot be given as a double");
    EXPECT_EQ(doc.grid.calls, 0);
}

TEST(FunctionByNameTest, StateObjectsLiveFromCreateToDispose) {
    const TbHandle state = __TestState_Create(TB_NO_WINDOW);
    ASSERT_NE(state, 0u);
    EXPECT_TRUE(AfxExistWebServiceStateObject(state));
    TbString item = TbStringAlloc("cassa12");
    EXPECT_DOUBLE_EQ(__TestState_OnHand(TB_NO_WINDOW, state, &item), 1.5);
    EXPECT_DOUBLE_EQ(__TestState_OnHand(TB_NO_WINDOW, state, &item), 3.0);
    EXPECT_STREQ(item, "CASSA12");

    EXPECT_TRUE(__TestState_Dispose(TB_NO_WINDOW, state));
    // The second removal finds nothing and answers false, and the next line checks that this is
    // not reported as an error.
    EXPECT_FALSE(__TestState_Dispose(TB_NO_WINDOW, state));
    EXPECT_EQ(TbGetLastError(), nullptr);
    EXPECT_EQ(CTestState::live, 0);
    EXPECT_EQ(__TestState_OnHand(TB_NO_WINDOW, state, &item), 0.0);
    EXPECT_STREQ(TbGetLastError(), "Invalid context object: CTestState");
    TbStringFree(item);
}

TEST(FunctionByNameTest, ACallFromAnotherThreadRunsOnTheUiThread) {
    // Makes this thread the one that runs queued calls; it has to be done before the worker starts
    // calling.
    AfxSetUiThread();
    EXPECT_EQ(GetThreadMainWnd(), AfxGetMainWindow());
    CTestDoc doc;
    std::atomic<bool> done = false;
    TbHandle state = 0;
    // Starts with a value other than the expected one, so TB_NO_WINDOW at the end can only come
    // from the worker.
    TbWindow workerWindow = AfxGetMainWindow();
    bool found = false;
    // Captures the locals by reference, which holds because the thread is joined before they go
    // out of scope.
    std::thread worker([&] {
        workerWindow = GetThreadMainWnd();
        state = __TestState_Create(AfxGetMainWindow());
        RawRow raw;
        found = __CTestGrid_Rapporto(AfxGetMainWindow(), doc.handle.GetHandle(), 1, &raw.container,
                                     &raw.delivered, &raw.date);
        done = true;
    });
    while (!done) AfxRunPendingCalls(std::chrono::milliseconds(10));
    // After the join the plain variables written by the worker can be read here without further
    // locking.
    worker.join();
    AfxResetUiThread();

    EXPECT_EQ(workerWindow, TB_NO_WINDOW);
    EXPECT_TRUE(found);
    EXPECT_EQ(CTestState::createdOn, std::this_thread::get_id());
    EXPECT_EQ(doc.grid.thread, std::this_thread::get_id());
    EXPECT_TRUE(AfxRemoveWebServiceStateObject(state));
}

}  // namespace
