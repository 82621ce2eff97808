// A table of App that is made the first time it is read or written, so a run
// that never shows its pictures never pays for them. It reads and writes like
// the std::array it holds. Its maker either fills the whole table at once or
// makes one entry at a time, each the first time it is asked for.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <utility>

template <class T, std::size_t N>
class TableOnFirstUse
{
public:
    using Items = std::array<T, N>;

    // The whole table is made by maker, which fills it through fillingItems().
    void makeWith(std::function<void()> maker)
    {
        m_tableMaker = std::move(maker);
        m_entryMaker = nullptr;
    }
    // Each entry is made by maker from its index.
    void makeEachWith(std::function<T(std::size_t)> maker)
    {
        m_entryMaker = std::move(maker);
        m_tableMaker = nullptr;
    }

    // For the table's maker: the items, counted as made from here on, so the
    // maker may read what it has written.
    Items &fillingItems()
    {
        m_made.set();
        return m_items;
    }

    T &operator[](std::size_t index)
    {
        makeEntry(index);
        return m_items[index];
    }
    const T &operator[](std::size_t index) const
    {
        makeEntry(index);
        return m_items[index];
    }
    // Overwrites every entry, made or not.
    void fill(const T &value) { fillingItems().fill(value); }
    // The whole table, every entry made.
    operator const Items &() const
    {
        for (std::size_t index = 0; index < N; ++index)
            makeEntry(index);
        return m_items;
    }
    static constexpr std::size_t size() { return N; }

private:
    void makeEntry(std::size_t index) const
    {
        if (index >= N || m_made.test(index))
            return;
        if (m_tableMaker) {
            m_tableMaker();
            m_made.set();
        } else if (m_entryMaker) {
            m_made.set(index);
            m_items[index] = m_entryMaker(index);
        }
    }

    mutable Items m_items{};
    mutable std::bitset<N> m_made;
    std::function<void()> m_tableMaker;
    std::function<T(std::size_t)> m_entryMaker;
};
