// The floor tree's item records, freed once whichever goes first: the items,
// the window or the tree, in a plain host window and in the unit-project
// dialog. The records are counted on this program's heap: its allocations
// go through the operators below, which, while a count is on, list the
// blocks that the counting thread takes and keep those freed until the
// count ends, so that a block freed twice is seen for what it is.
#include "project_testing.h"

#include "support/sample_data.h"

#include <frame/globel_function.h>
#include <project_dialogs/floor_gj_tree_ctrl.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <set>

using namespace kwtest;

namespace {

// The lists of blocks keep their own nodes on malloc, not on the operators.
template <class T>
struct MallocAllocator {
    using value_type = T;
    MallocAllocator() = default;
    template <class U>
    MallocAllocator(const MallocAllocator<U>&) {}
    T* allocate(size_t count) {
        if (void* block = std::malloc(count * sizeof(T))) return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, size_t) { std::free(block); }
    bool operator==(const MallocAllocator&) const { return true; }
};

using BlockSet = std::set<void*, std::less<void*>, MallocAllocator<void*>>;

struct Heap {
    std::atomic<bool> counting{false};
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    DWORD thread = 0;
    BlockSet held;   // taken by the counting thread, not freed yet
    BlockSet freed;  // of those, the ones freed, kept out of use until the count ends
    size_t freedTwice = 0;
};

// Never destroyed: blocks are freed until the program's very end.
Heap& heap() {
    static Heap& instance = *new (std::malloc(sizeof(Heap))) Heap;
    return instance;
}

// The heap's lists while it lives.
class Locked {
public:
    Locked() : m_heap(heap()) {
        while (m_heap.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Locked() { m_heap.busy.clear(std::memory_order_release); }
    Heap* operator->() const { return &m_heap; }

private:
    Heap& m_heap;
};

// Counts the blocks this thread takes while it lives.
class HeapCount {
public:
    HeapCount() {
        Locked h;
        h->thread = GetCurrentThreadId();
        h->freedTwice = 0;
        h->counting = true;
    }
    ~HeapCount() {
        BlockSet freed;
        {
            Locked h;
            h->counting = false;
            h->held.clear();
            freed.swap(h->freed);
        }
        for (void* block : freed) std::free(block);
    }
    size_t Held() const { return Locked()->held.size(); }
    size_t FreedTwice() const { return Locked()->freedTwice; }
};

}  // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    if (heap().counting && GetCurrentThreadId() == heap().thread) {
        Locked h;
        if (h->counting) h->held.insert(block);
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    if (heap().counting) {
        Locked h;
        if (h->freed.count(block)) {
            ++h->freedTwice;
            return;
        }
        if (h->counting && h->held.erase(block)) {
            h->freed.insert(block);
            return;
        }
    }
    std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace {

class FloorTreeRecordsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Open(L"ProjectA"));
        ASSERT_TRUE(
            CProjectVar::Instance()->OpenExternProject(kwtest::SampleFolder() + L"\\projects\\ExternProject.kwdb"));
    }

    ComScope com;
    kwtest::SampleData data;
};

TEST_F(FloorTreeRecordsTest, EveryRecordIsFreedOnceWhateverGoesFirst) {
    struct Case {
        const char* name;
        // What the host does first; the tree object goes after it.
        std::function<void(CWnd& host, CFloor_GJTreeCtrl& tree)> first;
    };
    const Case cases[] = {
        {"the tree's window goes first, as a dialog's member tree does",
         [](CWnd&, CFloor_GJTreeCtrl& tree) { tree.DestroyWindow(); }},
        {"the host window goes first and takes the tree's window with it",
         [](CWnd& host, CFloor_GJTreeCtrl&) { host.DestroyWindow(); }},
        {"DeleteAllNodeItem first, then the window",
         [](CWnd&, CFloor_GJTreeCtrl& tree) {
             EXPECT_EQ(tree.DeleteAllNodeItem(), 1);
             tree.DestroyWindow();
         }},
        {"the host deletes a floor, then the tree goes with its window",
         [](CWnd&, CFloor_GJTreeCtrl& tree) {
             ASSERT_TRUE(tree.DeleteItem(FindItem(tree, {L"所有构件", L"1层"})));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeapCount count;
        {
            CWnd host;
            ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"host", WS_POPUP, 0, 0, 400, 600, nullptr, nullptr));
            CFloor_GJTreeCtrl tree;
            ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 600), &host, 100));
            const size_t before = count.Held();
            ASSERT_EQ(tree.InitTree(0, kHierarchy, 1, 1), 1);
            // One record per item is all the tree keeps.
            ASSERT_EQ(count.Held() - before, size_t(tree.GetCount()));
            c.first(host, tree);
            // The records of the items that are gone are freed, the others kept.
            EXPECT_EQ(count.Held() - before, tree.GetSafeHwnd() ? size_t(tree.GetCount()) : 0);
            host.DestroyWindow();
            EXPECT_EQ(count.Held(), before);
        }
        EXPECT_EQ(count.FreedTwice(), 0u);
    }
}

TEST_F(FloorTreeRecordsTest, TheUnitProjectDialogLeavesNoRecordsBehind) {
    kwtest::DialogDriver driver;
    // Opened as a host opens it, again and again, closed with OK or Cancel;
    // the first opening is not counted, as it sets up what the program keeps.
    auto open = [&driver](int button) {
        CStringArray components;
        int overwrite = 0;
        return driver.Run(
            [&] { return Globel_Function::GetUnitProject_SelComID(1, kHierarchy, components, overwrite); },
            [button](kwtest::Screen& screen) {
                kwtest::DialogWindow d = screen.WaitDialog(L"选择要导入构件");
                d.Click(button);
                d.WaitClosed();
            });
    };
    EXPECT_EQ(open(IDOK), 1);
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        HeapCount count;
        EXPECT_EQ(open(button), button == IDOK ? 1 : 0);
        EXPECT_EQ(count.Held(), 0u);
        EXPECT_EQ(count.FreedTwice(), 0u);
    }
}

}  // namespace
