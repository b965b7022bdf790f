#pragma once

#include "engine/scene/Transform.h"

class Canvas;
class Image;
class Label;
class Sprite;

/// The parts of a spawned template that its spawner fills in.
class TemplateTextDisplay final : public Component {
public:
    Ref<Label> textComponent;
    std::vector<Ref<Image>> targetImages;

    static void Describe(Schema<TemplateTextDisplay>& type);

    void SetText(std::string_view text);
    void SetImages(const std::vector<Ref<Sprite>>& sprites);
    void SetImageParentScales(const std::vector<Vec3>& scales);
};

/// Places one copy of a template on the interface, over a point of the world. A new one replaces the last.
class TemplateSpawner final : public Component {
public:
    Ref<Entity> templateToSpawn;
    Ref<Transform> spawnPoint;
    Ref<Canvas> targetCanvas;
    std::string textToDisplay = "Example Text";
    std::vector<Ref<Sprite>> spritesToAssign;
    std::vector<Vec3> imageParentScales;

    static void Describe(Schema<TemplateSpawner>& type);

    void SpawnTemplateAtPosition();
    void DestroySpawnedTemplate();

private:
    Ref<Entity> currentInstance;
};
