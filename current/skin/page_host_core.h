// The page host's bookkeeping without windows: the pages in order of creation, the back-stack
// the wizard sequences' Next and Back buttons walk, and which pages a show request shows.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

template <typename Page> class PageHostCore {
public:
    void Add(Page* page) { m_pages.push_back(page); }
    const std::vector<Page*>& Pages() const { return m_pages; }

    void Push(Page* page) { m_backStack.push_back(page); }

    // The last pushed page, removed; null when nothing is pushed.
    Page* Pop() {
        if (m_backStack.empty())
            return nullptr;
        Page* page = m_backStack.back();
        m_backStack.pop_back();
        return page;
    }

    // Empties the back-stack and returns its bottom (the first pushed page); null when empty.
    Page* PopAll() {
        Page* bottom = m_backStack.empty() ? nullptr : m_backStack.front();
        m_backStack.clear();
        return bottom;
    }

    std::size_t Depth() const { return m_backStack.size(); }
    // The bottom of the back-stack (where a wizard started), left in place; null when empty.
    Page* Bottom() const { return m_backStack.empty() ? nullptr : m_backStack.front(); }

    // Calls visible(page, shown) for every page in order of creation, shown for each entry
    // equal to the given page; true when one matched. A null page hides them all.
    template <typename Fn> bool Show(const Page* shown, Fn&& visible) const {
        bool matched = false;
        for (Page* page : m_pages) {
            const bool isShown = shown != nullptr && page == shown;
            matched = matched || isShown;
            visible(page, isShown);
        }
        return matched;
    }

    // Hands every page over in order of creation and empties the list and the back-stack.
    std::vector<Page*> TakeAll() {
        m_backStack.clear();
        return std::exchange(m_pages, {});
    }

private:
    std::vector<Page*> m_pages;
    std::deque<Page*> m_backStack;
};
