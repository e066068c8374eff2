/*
 * Gives the controls of a window their texts from one language section. Each control is wrapped in
 * a ControlCaption, the form in which ApplyLanguageSection can read and change it, and the file is
 * reached through a callback.
 */
#include "classic/shell/caption_loader.h"

#include "classic/core/language_captions.h"
#include "platform/vcl/control.h"

#include <memory>
#include <vector>

using namespace sv::vcl;

namespace {

class ControlCaption : public CaptionTarget {
public:
    explicit ControlCaption(TControl& control) : m_control(control) {}
    std::string TargetClassName() const override { return m_control.ClassName(); }
    std::string TargetName() const override { return m_control.Name; }
    std::string TargetCaption() const override { return m_control.Caption; }
    void SetTargetCaption(const std::string& caption) override { m_control.Caption = caption; }
    void SetTargetCharset(int charset) override {
        // Changing a copy and setting it back keeps the font's other properties.
        TFont font = m_control.GetFont();
        font.Charset = charset;
        m_control.SetFont(font);
    }

private:
    TControl& m_control;
};

} // namespace

void ApplyLanguageCaptions(const TComponent& window, const sv::win::IniFile& file, const std::string& section,
                           int langId) {
    std::vector<std::unique_ptr<ControlCaption>> targets;
    std::vector<CaptionTarget*> components;
    // Components that are not controls fail the cast and are skipped.
    for (TComponent* component : window.Components)
        if (auto* control = dynamic_cast<TControl*>(component)) {
            // targets owns the wrappers and components borrows them; growing the vector moves the
            // unique_ptrs, not the objects, so the borrowed pointers stay valid.
            targets.push_back(std::make_unique<ControlCaption>(*control));
            components.push_back(targets.back().get());
        }
    ApplyLanguageSection(components, section, langId,
                         [&file](const std::string& name, const std::string& key, const std::string& def) {
                             return file.ReadString(name.c_str(), key.c_str(), def.c_str());
                         });
}
