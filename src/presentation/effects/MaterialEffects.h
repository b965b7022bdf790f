#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Image;
class Material;

/// Burns an image away by running the "_Dissolve" of its own copy of its material.
class Dissolve final : public Component {
public:
    Ref<Image> image;
    float valueStart = 0;
    float valueEnd = 1;
    /// In units of the property a second.
    float dissolveSpeed = 1;
    float dissolveWait = 1;

    static void Describe(Schema<Dissolve>& type);

    void MakeDissolvePack();
    void ResetMaterial();

private:
    void OnStarted() override;
    void SetValue(float value);
    Routine Burn();

    Ref<Material> dissolveMaterial;
    float dissolveValue = 0;
};

/// Lets designer events throw a switch in the materials of some images, and run a timer property along with it.
class MaterialPropertiesEvents final : public Component {
public:
    std::vector<Ref<Image>> targetRenderer;
    std::string propertyName;
    /// Switches back after `timeout`, the first time only.
    bool useResetTimerToOut = false;
    float timeout = 0;
    std::string propertyTimeName;
    bool useCurveTimer = false;
    float curveDuration = 1;
    Vec2 ValueLimit{0, 1};
    Curve curve = Curve::Linear(0, 0, 1, 1);

    static void Describe(Schema<MaterialPropertiesEvents>& type);
    void SetBool(bool value);

private:
    void SetOnAll(const std::string& property, float value) const;
    Routine SwitchBackLater();
    Routine RunCurve();

    bool currentvalue = false;
    RoutineHandle curveRoutine;
};
