#pragma once

#include "engine/math/Color.h"
#include "engine/math/PixelSize.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/ImageFill.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureDrawOptions.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class RotatedTextureCache;
class ShapeCache;
class TextLayoutCache;
class TextTextureCache;

/// Draws the game's frame: an off-screen picture of FrameSize pixels that the window shows scaled to
/// fit, and that headless runs keep for screenshots, so both draw through exactly this code.
/// Coordinates are frame pixels from the top-left corner, y pointing down. Everything drawn is
/// alpha-blended and cut to the current clip rectangle.
///
/// Between BeginFrame and EndFrame the drawing calls are not drawn but kept as the frame's draw
/// list; a list equal to the last frame's changes nothing, and a new one is drawn only once
/// someone wants the frame's pixels (WantFrame). Calls outside a frame are drawn at once.
class Renderer2D {
public:
    /// Takes ownership of `renderer` (it must support render targets) and makes a blank frame of
    /// `frameSize`. Throws std::runtime_error when the frame cannot be made.
    Renderer2D(SDL_Renderer* renderer, PixelSize frameSize);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    PixelSize FrameSize() const { return _frameSize; }
    /// Replaces the frame by a blank one of `size` and drops every clip rectangle.
    void SetFrameSize(PixelSize size);

    /// Starts keeping the drawing calls as this frame's draw list instead of drawing them.
    void BeginFrame();
    /// Ends the frame BeginFrame started; true when its list differs from the last frame's, which
    /// then waits to be drawn until WantFrame.
    bool EndFrame();
    /// Someone looks at the frame now (a window shows it, a screenshot or a test reads it): draws
    /// the last frame's list if its pixels are not there yet. ReadPixels, SaveScreenshot and
    /// PresentFrame call it themselves.
    void WantFrame();
    /// How many frames' draw lists have been drawn into the pixels.
    std::uint64_t DrawnFrames() const { return _drawnFrames; }
    /// Changes whenever the frame's pixels may have changed (a frame drawn, or drawing outside a
    /// frame), so a window can leave alone a picture it already shows.
    std::uint64_t PixelRevision() const { return _pixelRevision; }

    /// Fills the whole frame, ignoring clip rectangles.
    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    /// Corners rounded with `radius` (clamped to half the shorter side; 0 gives square corners).
    /// Edges snap to whole pixels so the pieces meet without seams.
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    /// A border `thickness` pixels wide just inside `rect`. A thickness above the radius rounds the
    /// corners with the thickness instead.
    void OutlineRoundedRect(const Rect& rect, float radius, float thickness, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    /// A ring whose outer edge has `radius`, `thickness` pixels wide.
    void DrawRing(Vector2 center, float radius, float thickness, Color color);
    /// A polyline `width` pixels thick with mitred joins, its colour blending from `startColor` at the
    /// first point to `endColor` at the last by distance along the line. Fewer than two distinct
    /// points draw nothing.
    void DrawLineStrip(std::span<const Vector2> points, float width, Color startColor, Color endColor);
    void DrawLineStrip(std::span<const Vector2> points, float width, Color color);
    /// `texture` laid along the same strip, its top edge on the left of the direction of travel as
    /// seen on screen, repeated every `tileLength` pixels of the line (<= 0: once over the whole
    /// line). The texture column shown at distance d along the line is d / tileLength + `offset`
    /// (wrapped), so a growing offset moves the pattern towards the first point. Each piece of a
    /// tile is multiplied by the colour of its middle, blending from `startColor` to `endColor`.
    /// Segments are joined without mitres.
    void DrawTexturedLineStrip(const Texture& texture, std::span<const Vector2> points, float width, float tileLength,
                               float offset, Color startColor, Color endColor);
    /// The whole texture stretched over `destination` (before rotation).
    void DrawTexture(const Texture& texture, const Rect& destination, const TextureDrawOptions& options = {});
    /// Only the filled part of the texture over `destination`, unrotated, multiplied by `tint`.
    void DrawTextureFilled(const Texture& texture, const Rect& destination, const ImageFill& fill,
                           Color tint = Color::White());
    /// `text` (UTF-8) laid out in `box` as `style` says; lines wider than the box overflow it. A font
    /// that cannot be opened draws nothing (the font cache logs why, once).
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style);
    /// The size `text` takes when laid out as DrawText would in a box `maxWidth` wide (<= 0: no
    /// wrapping). Zero when the font cannot be opened.
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);

    /// Narrows drawing to `rect` within the current clip (scroll views nest). Pair with PopClip.
    void PushClip(const Rect& rect);
    /// Goes back to the clip before the last PushClip; logs an error when there is none.
    void PopClip();
    /// The rectangle drawing is cut to now: the whole frame when nothing is pushed.
    Rect CurrentClip() const;

    /// The frame's pixels as drawn so far (also after the platform presented it).
    Image ReadPixels();
    /// Writes the frame as a PNG file; false (and the reason in the log) when it cannot.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file);

    FontCache& Fonts() { return _fonts; }

    /// Engine-internal: uploads a surface (left to the caller to free); `smooth` filters it linearly
    /// when scaled. nullptr, and the reason in the log, when it cannot.
    std::unique_ptr<Texture> CreateTexture(SDL_Surface* surface, bool smooth);
    /// Engine-internal, for a window: shows the frame scaled into `outputRect` of the renderer's
    /// output, black around it; the next drawing goes into the frame again.
    void PresentFrame(const Rect& outputRect);
    /// Engine-internal, for a window: makes the window the renderer's target until the next drawing.
    /// SDL adjusts touch events to the target's size as they are queued, and with its software
    /// renderer that would be the frame's size instead of the window's.
    void ReleaseFrame();

private:
    void CreateFrame(PixelSize size);
    /// Keeps `command` when a frame is being recorded; false when it is to be drawn now.
    bool Record(const DrawCommand& command);
    /// Before drawing straight into the pixels: the last list goes in first, and what follows no
    /// longer matches any list.
    void NoteDirectDrawing();
    void Replay(const DrawList& list);
    void ReplayCommand(const DrawList& list, const DrawCommand& command);
    /// Whether `command` paints every pixel of the frame opaquely.
    bool CoversFrame(const DrawCommand& command) const;
    void DrawTextureNow(const Texture& texture, const Rect& destination, const TextureDrawOptions& options);
    /// Turned or mirrored: the picture turned once per angle step and then copied pixel for pixel.
    void DrawTurnedNow(const Texture& texture, const Rect& destination, const TextureDrawOptions& options);
    /// Whether `texture` has been stretched over `destination` (whole pixels) in each of the last
    /// frames, so a stretch made once and copied after pays for itself.
    bool IsSettledStretch(const Texture& texture, const Rect& destination);
    void DrawStretchedOnce(const Texture& texture, const Rect& destination, const TextureDrawOptions& options);
    /// The texture's shown part copied pixel for pixel, its top-left corner at (x, y).
    void CopyShown(const Texture& texture, int x, int y);
    void ApplyClip() const;
    /// Binds the frame and tells whether anything drawn now could show (false inside an empty clip).
    bool ReadyToDraw();
    void BindFrame() const;
    void CopyRegion(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int x, int y, int w, int h);
    void DrawTexturedPolygon(const Texture& texture, const Rect& destination, std::span<const Vector2> uv, Color tint);
    /// `points` without repeats, and each one's distance along the line from the first.
    static void PrepareStrip(std::span<const Vector2> points, std::vector<Vector2>& strip,
                             std::vector<float>& distance);
    /// From the strip's point `i` to its left edge (as seen on screen), mitred at joins.
    static Vector2 EdgeOffset(const std::vector<Vector2>& strip, std::size_t i, float halfWidth);
    void DrawTextLine(const Font& font, const std::string& line, float x, float y, Color color);

    SDL_Renderer* _renderer;
    std::shared_ptr<const void> _alive;
    PixelSize _frameSize;
    std::unique_ptr<Texture> _frame;
    mutable bool _frameBound = false;
    std::vector<Rect> _clips;
    FontCache _fonts;
    std::unique_ptr<ShapeCache> _shapes;
    std::unique_ptr<TextTextureCache> _texts;
    std::unique_ptr<RotatedTextureCache> _turned;
    std::unique_ptr<TextLayoutCache> _layouts;
    DrawList _recorded;
    DrawList _last;
    bool _recording = false;
    bool _replaying = false;
    /// Whether the pixels hold _last drawn and nothing else (or will, once the waiting list is drawn).
    bool _lastMatchesPixels = false;
    bool _lastWaiting = false;
    std::uint64_t _drawnFrames = 0;
    std::uint64_t _pixelRevision = 0;
    struct StretchSeen {
        std::uint64_t LastFrame = 0;
        int Frames = 0;
    };
    std::map<std::tuple<std::uint64_t, int, int>, StretchSeen> _stretches;
};

} // namespace engine
