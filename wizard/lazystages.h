#pragma once

#include <QGroupBox>

#include <functional>
#include <utility>
#include <vector>

namespace lumora::wizard {

// The panels of a group of stages, each filled with its controls the first time it is needed
// (shown, or its answers read), so that start-up builds only the stage it shows. A stage gets its
// start values as it is built.
class LazyStages {
  public:
    using Build = std::function<void(int index, QGroupBox *panel)>;

    LazyStages(std::vector<QGroupBox *> panels, Build build)
        : m_panels(std::move(panels)), m_build(std::move(build)), m_built(m_panels.size(), false)
    {
    }

    // The panel of stage `index` of the group, its controls built. Marked built before it is
    // built, so a control that reads its own stage while being set up finds it.
    QGroupBox *need(int index) const
    {
        const std::size_t i = std::size_t(index);
        QGroupBox *panel = m_panels.at(i);
        if (!m_built[i]) {
            m_built[i] = true;
            // Controls made inside a panel on the screen would stay hidden: it is shown again
            // over them.
            const bool shown = panel->isVisible();
            if (shown)
                panel->hide();
            m_build(index, panel);
            if (shown)
                panel->show();
        }
        return panel;
    }
    bool built(int index) const { return m_built.at(std::size_t(index)); }

  private:
    std::vector<QGroupBox *> m_panels;
    Build m_build;
    mutable std::vector<bool> m_built; // building fills the panel, not the answers: reading may build
};

} // namespace lumora::wizard
