#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace game {

/// Shows a stored setting on the slider of its object, and stores every move. Showing it stores nothing.
class AbstractSettingsSlider : public Component {
protected:
    virtual float sliderValue() const = 0;
    virtual void SetSliderValue(float value) = 0;
    void OnWake() override { slider = Owner().Require<Slider>(); }
    void OnEnable() override;
    /// An override calls this first, and then applies the value.
    virtual void ValueChanged(float value) { SetSliderValue(value); }

private:
    Ref<Slider> slider;
};

class MusicSlider final : public AbstractSettingsSlider {
private:
    float sliderValue() const override;
    void SetSliderValue(float value) override;
    void ValueChanged(float value) override;
};

class SoundSlider final : public AbstractSettingsSlider {
private:
    float sliderValue() const override;
    void SetSliderValue(float value) override;
    void ValueChanged(float value) override;
};

class SensitivitySlider final : public AbstractSettingsSlider {
private:
    float sliderValue() const override;
    void SetSliderValue(float value) override;
    void ValueChanged(float value) override;
};

/// The mute button beside a slider.
class SettingsStateBut final : public Component {
public:
    static void Describe(Schema<SettingsStateBut>& schema);

    /// Moves the slider to its minimum, or from there to its middle.
    void OnClick();
    /// Shows the picture for that level.
    void SetVolume(float volume);
    void ActiveButton() { buttonImage->SetSprite(activeImage); }
    void DeactiveButton() { buttonImage->SetSprite(deactiveImage); }

private:
    Ref<Slider> slider;
    Ref<Image> buttonImage;
    Ref<Picture> activeImage;
    Ref<Picture> deactiveImage;
};

/// A slider in decibels for one mixer parameter, kept in the plain preference of that name. Its minimum mutes.
class AudioVolumeManager final : public Component {
public:
    static void Describe(Schema<AudioVolumeManager>& schema);

    void Init();
    /// For the slider's event.
    void VolumeEdit(float volume);

private:
    void OnWake() override { Init(); }

    Ref<Slider> slider;
    Ref<AudioMixer> mixer;
    std::string nameGroup;
    std::vector<Ref<SceneObject>> buttons;
};

}  // namespace game
