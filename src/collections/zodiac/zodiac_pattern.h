// A second way to draw a constellation, for a scene that places the stars by hand as children of this object:
// it joins each star to the next. A sprite on the object itself, if there is one, is the sign's picture.
#pragma once

#include <vector>

#include "collections/zodiac/zodiac_line_dot.h"
#include "engine/core/name_hash.h"
#include "engine/core/object_pool.h"
#include "engine/scene/component.h"

namespace strandix {

class ZodiacPattern : public Component {
public:
    static constexpr NameHash KeyGlowIntensity = HashName("_Glow");
    static constexpr NameHash KeyGlowColor = HashName("_GlowColor");
    // The length of the line template.
    static constexpr float kLineLength = 0.5f;

    ZodiacPattern();

    // Draws m_NumOfLine lines and lets the last one grow. With none, or with enough to join every star, it
    // draws the whole sign star by star and makes it glow.
    void PlayAnimation();
    void PlayAnimation(int numOfLine);
    // Takes the lines away and hides the stars. A drawing that is under way goes on, but no longer grows the
    // line or lights the star that it was waiting to.
    void Release();

    int TotalDot() const { return static_cast<int>(m_LineDots.size()); }

    int m_NumOfLine = 0;
    Ref<SceneObject> m_LinePrefab;

protected:
    void OnStart() override { GatherStars(); }

private:
    // A line that has just been placed, with no length yet, and the x scale at which it is whole.
    struct PlacedLine {
        Ref<SceneObject> object;
        float fullScale;
    };

    Routine AwaitPlayAnimation();
    Routine AwaitPlayAnimation(int numOfLine);
    Routine AwaitDrawLine();
    Routine AwaitSparkles();
    Routine AwaitGlowing();

    void GatherStars();
    void BeginDrawing();
    void LightStar(int star);
    PlacedLine PlaceLineFrom(int star);

    SceneObject& OnCreateZodiacLine();
    void OnTakeZodiacLine(SceneObject& line);
    void OnRepoolZodiacLine(SceneObject& line);
    void OnDestroyZodiacLine(SceneObject& line);

    std::vector<Ref<ZodiacLineDot>> m_LineDots;
    std::vector<Ref<SceneObject>> m_Lines;
    ObjectPool<SceneObject> m_LinePooler;
    // Lets a drawing tell, after a pause, whether its lines are still its own.
    int m_Releases = 0;
};

}  // namespace strandix
