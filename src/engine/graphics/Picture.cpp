/*
 * Describes a picture's recipe and checks that it led to a sprite.
 */
#include "engine/graphics/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Sprite.h"

void Picture::Describe(Schema<Picture>& type) {
    type.Field("Frame", &Picture::frame).Required();
    type.Field("Emblem", &Picture::emblem);
    type.Field("Colors", &Picture::colors);
    type.Field("Text", &Picture::text);
}

void Picture::Validate(ContentProblems& problems) const {
    // A sprite under the recipe's own name settles it; the lines below merely work out which cause
    // to report.
    if (Resources::Load<Sprite>(ObjectName())) return;
    if (!Resources::FindFile("art/frames/" + frame + ".svg")) problems.Report("unknown frame \"" + frame + "\"");
    else problems.Report("there is no icon \"" + emblem + "\", or the frame has a placeholder that is given no value");
}
