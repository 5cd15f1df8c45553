#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvex::Vircom {

/// A stack whose popped entries can be restored until the next push, and which drops its oldest entry when it is full.
/// It is a ring of nodes, allocated once; one of them is always spare. `T` is a pointer-like type.
template <class T> class UndoStack {
public:
    struct Node {
        Node* Next = nullptr;
        Node* Prev = nullptr;
        T Data{};
        const UndoStack* m_stack = nullptr;
    };

    explicit UndoStack(int size) {
        if (size < 1) throw std::out_of_range("size < 1");
        m_nodes.resize(size_t(size) + 1);
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i].m_stack = this;
            Link(m_nodes[i], m_nodes[(i + 1) % m_nodes.size()]);
        }
        m_first = m_tos = &m_nodes.front();
        m_last = &m_nodes.back();
    }
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    /// Restorable entries included.
    int Count() const { return m_count; }
    bool CanPop() const { return m_tosIndex > 0; }
    bool CanRestore() const { return m_tosIndex < m_count; }

    /// The entries that it drops are appended to the list, oldest first.
    void Push(T item, std::vector<T>* purgeList = nullptr) {
        if (!item) throw std::invalid_argument("item");
        const auto drop = [purgeList](Node& node) {
            T data = std::exchange(node.Data, {});
            if (purgeList) purgeList->push_back(std::move(data));
        };
        if (m_tos == m_last) {
            drop(*m_first);
            m_last = std::exchange(m_first, m_first->Next);
        } else {
            Node* restorable = m_tos;
            for (int i = m_tosIndex; i < m_count; ++i) drop(*std::exchange(restorable, restorable->Next));
            m_count = ++m_tosIndex;
        }
        m_tos->Data = std::move(item);
        m_tos = m_tos->Next;
    }

    T Peek() const {
        if (!CanPop()) throw std::logic_error("Stack is empty");
        return m_tos->Prev->Data;
    }

    T Pop() {
        T top = Peek();
        m_tos = m_tos->Prev;
        --m_tosIndex;
        return top;
    }

    T Restore() {
        if (!CanRestore()) throw std::logic_error("Nothing to restore");
        ++m_tosIndex;
        return std::exchange(m_tos, m_tos->Next)->Data;
    }

    void Clear() {
        for (Node* node : Nodes()) node->Data = {};
        m_tos = m_first;
        m_tosIndex = m_count = 0;
    }

    Node* Find(const T& data) const {
        for (Node* node : Nodes())
            if (node->Data == data) return node;
        return nullptr;
    }

    /// Takes an entry out, from anywhere.
    T Purge(Node& node) {
        if (node.m_stack != this) throw std::invalid_argument("node does not belong to this stack");
        if (m_count == 0) throw std::logic_error("stack is empty");
        if (!node.Data) return {};

        if (IsBelowTop(node)) --m_tosIndex;
        --m_count;
        if (&node == m_first) m_first = node.Next;
        if (&node == m_tos) m_tos = node.Next;
        Link(*node.Prev, *node.Next);
        Link(*m_last, node);
        Link(node, *m_first);
        m_last = &node;
        return std::exchange(node.Data, {});
    }

    /// Those that hold an entry, oldest first.
    std::vector<Node*> Nodes() const {
        std::vector<Node*> nodes;
        for (Node* node = m_first; int(nodes.size()) < m_count; node = node->Next) nodes.push_back(node);
        return nodes;
    }

private:
    static void Link(Node& before, Node& after) {
        before.Next = &after;
        after.Prev = &before;
    }

    bool IsBelowTop(const Node& node) const {
        for (const Node* below = m_first; below != m_tos; below = below->Next)
            if (below == &node) return true;
        return false;
    }

    std::vector<Node> m_nodes;
    Node* m_first;
    Node* m_last; ///< The spare.
    Node* m_tos;  ///< Where the next entry goes.
    int m_tosIndex = 0;
    int m_count = 0;
};

} // namespace Quorvex::Vircom
