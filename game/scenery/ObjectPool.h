#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velmo {

// A fixed set of copies of one template, made once and lent out, so a room change reuses objects instead
// of creating them. Items wait as inactive children of the pool.
template <class T> class ObjectPool : public Component {
public:
    std::shared_ptr<Template> m_prefab;
    int m_size = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("m_prefab", m_prefab);
        v("m_size", m_size);
    }

    // A free item, moved to the used list (still inactive); null when every item is lent out.
    T* Get() {
        Fill();
        while (!m_freeList.empty()) {
            Ref<T> r = m_freeList.back();
            m_freeList.pop_back();
            if (T* item = r.Get()) {
                m_usedList.push_back(r);
                return item;
            }
        }
        return nullptr;
    }
    void ReturnObject(T* item) {
        if (!item) return;
        for (size_t i = 0; i < m_usedList.size(); ++i)
            if (m_usedList[i].Get() == item) {
                m_usedList.erase(m_usedList.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        item->gameObject()->SetParent(gameObject(), false);
        item->gameObject()->SetActive(false);
        m_freeList.push_back(Ref<T>(item));
    }
    void Clear() {
        while (!m_usedList.empty()) {
            if (T* item = m_usedList.front().Get())
                ReturnObject(item);
            else
                m_usedList.erase(m_usedList.begin());
        }
    }
    int FreeCount() const { return static_cast<int>(m_freeList.size()); }
    const std::vector<Ref<T>>& UsedList() const { return m_usedList; }

protected:
    void Awake() override { Fill(); }

    // Makes the items once: at creation, or at the first Get when an owner asks before this pool woke.
    void Fill() {
        if (filled_) return;
        filled_ = true;
        m_freeList.reserve(static_cast<size_t>(std::max(0, m_size)));
        m_usedList.reserve(static_cast<size_t>(std::max(0, m_size)));
        if (m_size > 0 && !m_prefab) {
            Log::Error("Pool '{}' has no template ('m_prefab') to fill its {} items", gameObject()->Path(),
                       m_size);
            return;
        }
        for (int i = 0; i < m_size; ++i) {
            GameObject* go = Engine::Get().Scenes().Instantiate(*m_prefab, gameObject());
            if (!go) return;
            T* item = go->GetComponentInChildren<T>(true);
            if (!item) {
                Log::Error("Pool '{}': its template has no component of the pooled kind",
                           gameObject()->Path());
                Engine::Get().Destroy(go);
                return;
            }
            go->SetActive(false);
            m_freeList.push_back(Ref<T>(item));
        }
    }

    std::vector<Ref<T>> m_freeList;
    std::vector<Ref<T>> m_usedList;
    bool filled_ = false;
};

} // namespace velmo
