/*
 * Paints shapes, pictures and text into an off-screen frame texture, which is later copied to the
 * window. Between BeginFrame and EndFrame a drawing call is stored as a command; the list is
 * replayed through the same public methods once WantFrame finds that the pixels are needed. A list
 * equal to the last one is dropped, so the existing pixels are kept. Drawing outside a recording
 * goes straight to the frame, after any waiting list has been replayed. The clip stack, the bound
 * render target and the flags about the last list are shared by these paths and must be kept in
 * step.
 */
#include "engine/render/Renderer2D.h"

#include "engine/log/Log.h"
#include "engine/render/NotClearPart.h"
#include "engine/render/RotatedTextureCache.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/TextTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Clamps before scaling, so a channel of 1.2 gives 255 and -0.1 gives 0 instead of wrapping round
// in the byte; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

SDL_FRect ToSdl(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The tint is state on the SDL texture and stays there after the draw, so whoever draws a shared
// or cached texture sets it first.
void SetTint(const Texture& texture, Color tint) {
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture.Handle(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture.Handle(), c.a);
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

constexpr Uint32 FramePixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Decides whether a picture may be copied without blending, so the doubtful cases answer false: a
// palette, whose entries may carry alpha, a pixel size other than four bytes, or a surface that
// cannot be locked.
bool HasFullAlphaEverywhere(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) return format->palette == nullptr;
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are found through the pitch, which is in bytes and may be larger than the width
        // times four.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

/// Of a surface in the frame's format; nothing when it cannot be read.
std::optional<PixelRect> NotClearPartOf(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0 || SDL_LockSurface(surface) != 0)
        return std::nullopt;
    // SDL gives the pitch in bytes while the rows are walked here as 32-bit pixels, hence the
    // division by 4.
    PixelRect part = NotClearPart(static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                                  surface->h, surface->format->Amask);
    SDL_UnlockSurface(surface);
    return part;
}

Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

/// The point where a ray from the middle of the unit square, at `angle` (radians, y down), leaves it.
Vector2 SquareEdge(float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component pushes the unit vector out to the square's side: angle 0
    // gives (1, 0.5), and pi / 4 gives the corner (1, 1).
    float reach = std::max(std::abs(d.x), std::abs(d.y));
    return {0.5f + 0.5f * d.x / reach, 0.5f + 0.5f * d.y / reach};
}

// With y pointing down, a growing angle turns clockwise on screen, so Bottom is +pi / 2 and Top is
// -pi / 2.
float RadialStartAngle(FillOrigin origin) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Bottom: return pi / 2;
    case FillOrigin::Left: return pi;
    case FillOrigin::Top: return -pi / 2;
    }
    return pi / 2;
}

/// The filled sector as a fan around the square's middle, in texture coordinates.
std::vector<Vector2> RadialPolygon(FillOrigin origin, float amount, bool clockwise) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float quarter = pi / 2, corner = pi / 4, epsilon = 1e-5f;
    float start = RadialStartAngle(origin);
    float sweep = amount * 2 * pi;
    std::vector<Vector2> fan{{0.5f, 0.5f}, SquareEdge(start)};
    // The arc needs a point at each corner of the square it passes, or the fan would cut that
    // corner off. From Top, clockwise, amount 0.5: the angles run from -pi / 2 to pi / 2 with
    // corners at -pi / 4 and pi / 4, so the fan is the middle, (0.5, 0), (1, 0), (1, 1), (0.5, 1),
    // the right half. The epsilon keeps a corner that coincides with the start or the end from
    // being added twice.
    if (clockwise) {
        float end = start + sweep;
        for (float c = corner + quarter * std::ceil((start - corner) / quarter + epsilon); c < end - epsilon;
             c += quarter)
            fan.push_back(SquareEdge(c));
        fan.push_back(SquareEdge(end));
    } else {
        float end = start - sweep;
        for (float c = corner + quarter * std::floor((start - corner) / quarter - epsilon); c > end + epsilon;
             c -= quarter)
            fan.push_back(SquareEdge(c));
        fan.push_back(SquareEdge(end));
    }
    return fan;
}

std::vector<Vector2> LinearPolygon(FillMethod method, FillOrigin origin, float a) {
    if (method == FillMethod::Horizontal) {
        if (origin == FillOrigin::Right) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
        return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
    }
    if (origin == FillOrigin::Top) return {{0, 0}, {1, 0}, {1, a}, {0, a}};
    return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
}

} // namespace

Renderer2D::Renderer2D(SDL_Renderer* renderer, PixelSize frameSize)
    : _renderer(renderer), _alive(std::make_shared<int>(0)) {
    if (!_renderer) throw std::runtime_error("The renderer is missing");
    // This object owns the SDL renderer from the moment it is passed in. The destructor does not
    // run when a constructor throws, so the renderer is destroyed here by hand, as it is when
    // CreateFrame fails.
    if (!SDL_RenderTargetSupported(_renderer)) {
        SDL_DestroyRenderer(_renderer);
        throw std::runtime_error("The renderer cannot draw into a frame texture");
    }
    // This mode applies to drawing without a texture, such as rectangles and plain line strips;
    // textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    try {
        CreateFrame(frameSize);
    } catch (...) {
        SDL_DestroyRenderer(_renderer);
        throw;
    }
    _shapes = std::make_unique<ShapeCache>(*this);
    _texts = std::make_unique<TextTextureCache>(*this);
    _turned = std::make_unique<RotatedTextureCache>(_renderer, _alive);
    _layouts = std::make_unique<TextLayoutCache>();
}

Renderer2D::~Renderer2D() {
    // The caches and the frame hold textures of this renderer, and SDL_DestroyRenderer frees the
    // textures it still has, so they go first and the renderer last.
    _turned.reset();
    _texts.reset();
    _shapes.reset();
    _frame.reset();
    _alive.reset();
    SDL_DestroyRenderer(_renderer);
}

void Renderer2D::CreateFrame(PixelSize size) {
    ++_pixelRevision;
    // A size of zero or less, as a minimised window may report, becomes one pixel, since SDL
    // cannot create an empty texture.
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    // The old frame may be the current render target, so it is unbound before its texture is
    // released.
    SDL_SetRenderTarget(_renderer, nullptr);
    _frame.reset();
    SDL_Texture* frame =
        SDL_CreateTexture(_renderer, FramePixelFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (!frame) {
        throw std::runtime_error(
            fmt::format("Could not make a frame of {}x{} pixels: {}", size.width, size.height, SDL_GetError()));
    }
    // The finished frame replaces what is under it when it is copied to the window; its alpha
    // plays no part.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    _frame = std::make_unique<Texture>(frame, size, _alive);
    _frameSize = size;
    // The old clips and the waiting list belong to the old frame and are dropped. _lastWaiting has
    // to be false before the Clear below, whose NoteDirectDrawing would otherwise replay the old
    // list into the new texture.
    _clips.clear();
    _frameBound = false;
    _lastMatchesPixels = false;
    _lastWaiting = false;
    // Recording is switched off for a moment so that the black goes into the new texture's pixels
    // and not into the list being recorded; afterwards the recording carries on.
    bool recording = std::exchange(_recording, false);
    Clear(Color::Black());
    _recording = recording;
}

void Renderer2D::BeginFrame() {
    _recorded.Clear();
    _recording = true;
}

bool Renderer2D::EndFrame() {
    _recording = false;
    // Both conditions are needed: an equal list may be skipped only while the pixels show, or will
    // show once the waiting list is replayed, exactly what the last list describes. After direct
    // drawing or a new frame size, even an equal list counts as changed.
    if (_lastMatchesPixels && _recorded == _last) return false;
    // Swapping instead of copying hands the old list to the next BeginFrame, which clears it for
    // reuse.
    std::swap(_recorded, _last);
    _lastMatchesPixels = true;
    // Nothing is painted yet. If another changed frame is recorded before the pixels are wanted,
    // it takes this one's place and this one is never drawn.
    _lastWaiting = true;
    return true;
}

// Brings the pixels up to date with the last recorded list and does nothing when they already are.
// The counters move once per replayed list, so frames that were skipped as equal do not count as
// drawn.
void Renderer2D::WantFrame() {
    if (!_lastWaiting) return;
    _lastWaiting = false;
    Replay(_last);
    _turned->EndFrame();
    ++_drawnFrames;
    ++_pixelRevision;
}

// Returns true when the command was stored, and the caller must then return without drawing. On
// false the caller goes on to paint, which is also the way a replayed command reaches the pixels.
bool Renderer2D::Record(const DrawCommand& command) {
    if (!_recording) {
        ++_pixelRevision; // drawn now, into the pixels
        return false;
    }
    _recorded.Add(command);
    return true;
}

void Renderer2D::NoteDirectDrawing() {
    if (_replaying) return;
    // A waiting list is older than the drawing about to happen, so it is painted first; replayed
    // later it would cover the new drawing. Clearing _lastMatchesPixels then makes the next
    // EndFrame report a change. During a replay neither applies, hence the early return.
    WantFrame();
    _lastMatchesPixels = false;
}

void Renderer2D::Replay(const DrawList& list) {
    // The list brings its own clip commands and starts without a clip, so the caller's stack is
    // set aside and put back at the end, together with SDL's clip.
    std::vector<Rect> clips = std::move(_clips);
    _clips.clear();
    _replaying = true;
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Clearing what the next picture covers whole is a pass over the frame for nothing.
        if (commands[i].Op == DrawOp::Clear && i + 1 < commands.size() && CoversFrame(commands[i + 1])) continue;
        ReplayCommand(list, commands[i]);
    }
    _replaying = false;
    _clips = std::move(clips);
    ApplyClip();
}

// True when this picture alone decides each pixel of the frame: opaque, unfaded, unturned and
// unclipped. In a frame of 800x600, an area of {0, 0, 800, 600} qualifies, while one 799.5 wide
// does not.
bool Renderer2D::CoversFrame(const DrawCommand& c) const {
    if (c.Op != DrawOp::DrawTexture || !_clips.empty() || !c.Picture->Opaque() || ToByte(c.Options.Tint.a) != 255 ||
        c.Options.RotationDegrees != 0 || c.Options.FlipX || c.Options.FlipY)
        return false;
    // Whole pixels only: a stretch to a fractional edge may leave the frame's last column unpainted.
    const Rect& a = c.Area;
    for (float edge : {a.x, a.y, a.width, a.height})
        if (edge != std::floor(edge)) return false;
    return a.x <= 0 && a.y <= 0 && a.x + a.width >= static_cast<float>(_frameSize.width) &&
           a.y + a.height >= static_cast<float>(_frameSize.height);
}

void Renderer2D::ReplayCommand(const DrawList& list, const DrawCommand& c) {
    // For circles and rings the centre was recorded in the area's x and y.
    Vector2 centre{c.Area.x, c.Area.y};
    switch (c.Op) {
    case DrawOp::Clear: Clear(c.First); break;
    case DrawOp::FillRect: FillRect(c.Area, c.First); break;
    case DrawOp::FillRoundedRect: FillRoundedRect(c.Area, c.Radius, c.First); break;
    case DrawOp::OutlineRoundedRect: OutlineRoundedRect(c.Area, c.Radius, c.Width, c.First); break;
    case DrawOp::FillCircle: FillCircle(centre, c.Radius, c.First); break;
    case DrawOp::DrawRing: DrawRing(centre, c.Radius, c.Width, c.First); break;
    case DrawOp::DrawLineStrip: DrawLineStrip(list.PointsOf(c), c.Width, c.First, c.Second); break;
    case DrawOp::DrawTexturedLineStrip:
        DrawTexturedLineStrip(*c.Picture, list.PointsOf(c), c.Width, c.TileLength, c.Offset, c.First, c.Second);
        break;
    case DrawOp::DrawTexture: DrawTexture(*c.Picture, c.Area, c.Options); break;
    case DrawOp::DrawTextureFilled: DrawTextureFilled(*c.Picture, c.Area, c.Fill, c.First); break;
    case DrawOp::DrawText: DrawText(list.TextOf(c), c.Area, c.Style); break;
    case DrawOp::PushClip:
        // Pushed directly instead of through PushClip, because the recorded rectangle was already
        // snapped to pixels and cut to the clips around it.
        _clips.push_back(c.Area);
        ApplyClip();
        break;
    case DrawOp::PopClip:
        if (!_clips.empty()) _clips.pop_back();
        ApplyClip();
        break;
    }
}

void Renderer2D::SetFrameSize(PixelSize size) { CreateFrame(size); }

void Renderer2D::Clear(Color color) {
    // SDL_RenderClear fills the whole target whatever the clip, so this path does not ask
    // ReadyToDraw, which would refuse under an empty clip.
    if (Record({.Op = DrawOp::Clear, .First = color})) return;
    NoteDirectDrawing();
    BindFrame();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

void Renderer2D::FillRect(const Rect& rect, Color color) {
    if (Record({.Op = DrawOp::FillRect, .Area = rect, .First = color})) return;
    if (!ReadyToDraw() || rect.IsEmpty()) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(_renderer, &r);
}

void Renderer2D::CopyRegion(const Texture& texture, int srcX, int srcY, int srcW, int srcH, int x, int y, int w,
                            int h) {
    if (w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return;
    SDL_Rect source{srcX, srcY, srcW, srcH};
    SDL_Rect destination{x, y, w, h};
    SDL_RenderCopy(_renderer, texture.Handle(), &source, &destination);
}

void Renderer2D::FillRoundedRect(const Rect& rect, float radius, Color color) {
    if (Record({.Op = DrawOp::FillRoundedRect, .Area = rect, .Radius = radius, .First = color})) return;
    if (!ReadyToDraw()) return;
    // The edges are rounded, not the size, so rectangles that share an edge still meet: x = 10.4
    // and width 5.2 give edges 10 and 16, six pixels wide.
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.Right()), y1 = Round(rect.Bottom());
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // The radius is held to half the shorter side so the corners cannot overlap: radius 30 in a
    // 40x20 box becomes 10.
    int r = std::clamp(Round(radius), 0, std::min(w, h) / 2);
    const Texture* disc = r > 0 ? _shapes->Disc(r) : nullptr;
    if (!disc) {
        FillRect({float(x0), float(y0), float(w), float(h)}, color);
        return;
    }
    SetTint(*disc, color);
    // Each quarter of the disc picture becomes one corner; the copy scales it to r pixels if the
    // cached disc has another size.
    int half = disc->Width() / 2;
    CopyRegion(*disc, 0, 0, half, half, x0, y0, r, r);
    CopyRegion(*disc, half, 0, half, half, x1 - r, y0, r, r);
    CopyRegion(*disc, 0, half, half, half, x0, y1 - r, r, r);
    CopyRegion(*disc, half, half, half, half, x1 - r, y1 - r, r, r);
    // The three bands and four corners touch without overlapping, because a see-through colour
    // would show darker where it was blended twice. At 100x40 with r = 8 the bands are 84x8,
    // 100x24 and 84x8.
    FillRect({float(x0 + r), float(y0), float(w - 2 * r), float(r)}, color);
    FillRect({float(x0), float(y0 + r), float(w), float(h - 2 * r)}, color);
    FillRect({float(x0 + r), float(y1 - r), float(w - 2 * r), float(r)}, color);
}

void Renderer2D::OutlineRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
    if (Record({.Op = DrawOp::OutlineRoundedRect, .Area = rect, .Radius = radius, .Width = thickness, .First = color}))
        return;
    if (!ReadyToDraw()) return;
    int x0 = Round(rect.x), y0 = Round(rect.y), x1 = Round(rect.Right()), y1 = Round(rect.Bottom());
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // Half the shorter side is the most that fits. A thickness that rounds to 0, or a box one
    // pixel thin, gives 0 and nothing is drawn.
    int t = std::clamp(Round(thickness), 0, std::min(w, h) / 2);
    if (t <= 0) return;
    // A rounded corner is at least as large as the line is thick, so radius 2 with thickness 4
    // uses 4. Since t is at least 1 here, the shorter side is at least 2 and the clamp's upper
    // limit is not below its lower one.
    int r = Round(radius) <= 0 ? 0 : std::clamp(std::max(Round(radius), t), 1, std::min(w, h) / 2);
    const Texture* ring = r > 0 ? _shapes->Ring(r, t) : nullptr;
    if (ring) {
        SetTint(*ring, color);
        int half = ring->Width() / 2;
        CopyRegion(*ring, 0, 0, half, half, x0, y0, r, r);
        CopyRegion(*ring, half, 0, half, half, x1 - r, y0, r, r);
        CopyRegion(*ring, 0, half, half, half, x0, y1 - r, r, r);
        CopyRegion(*ring, half, half, half, half, x1 - r, y1 - r, r, r);
    } else {
        // Without a ring picture the corners become square, and the bands below have to cover
        // them.
        r = 0;
    }
    // Square corners: the top and bottom bands run the full width, the sides fit between them.
    int side = r > 0 ? r : t;
    FillRect({float(x0 + r), float(y0), float(w - 2 * r), float(t)}, color);
    FillRect({float(x0 + r), float(y1 - t), float(w - 2 * r), float(t)}, color);
    FillRect({float(x0), float(y0 + side), float(t), float(h - 2 * side)}, color);
    FillRect({float(x1 - t), float(y0 + side), float(t), float(h - 2 * side)}, color);
}

void Renderer2D::FillCircle(Vector2 center, float radius, Color color) {
    if (Record({.Op = DrawOp::FillCircle, .Area = {center.x, center.y, 0, 0}, .Radius = radius, .First = color}))
        return;
    if (!ReadyToDraw() || radius <= 0) return;
    const Texture* disc = _shapes->Disc(std::max(1, Round(radius)));
    if (!disc) return;
    SetTint(*disc, color);
    // The disc picture has a whole radius, but it is stretched to the exact place and size, so a
    // circle that grows or moves slowly does so smoothly: radius 7.4 uses the disc of 7 drawn 14.8
    // wide.
    SDL_FRect destination{center.x - radius, center.y - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(_renderer, disc->Handle(), nullptr, &destination);
}

void Renderer2D::DrawRing(Vector2 center, float radius, float thickness, Color color) {
    if (Record({.Op = DrawOp::DrawRing,
                .Area = {center.x, center.y, 0, 0},
                .Radius = radius,
                .Width = thickness,
                .First = color}))
        return;
    if (!ReadyToDraw() || radius <= 0 || thickness <= 0) return;
    // Past the largest cached size the ring is drawn smaller and stretched, its thickness with it.
    float scale = radius > ShapeCache::MaxRadius ? ShapeCache::MaxRadius / radius : 1;
    // Both values are kept at 1 or more, so a thin ring, say 0.3 thick, still shows as a line
    // instead of rounding away.
    const Texture* ring = _shapes->Ring(std::max(1, Round(radius * scale)), std::max(1, Round(thickness * scale)));
    if (!ring) return;
    SetTint(*ring, color);
    SDL_FRect destination{center.x - radius, center.y - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(_renderer, ring->Handle(), nullptr, &destination);
}

void Renderer2D::DrawLineStrip(std::span<const Vector2> points, float width, Color color) {
    DrawLineStrip(points, width, color, color);
}

void Renderer2D::PrepareStrip(std::span<const Vector2> points, std::vector<Vector2>& strip,
                              std::vector<float>& distance) {
    for (Vector2 p : points) {
        // Points within 0.0001 of the last kept one are dropped. Each remaining segment then has a
        // length, which the normals and the divisions by segment length in the callers rely on.
        // (0, 0), (0, 0), (3, 4) leaves two points with distances 0 and 5; points that all
        // coincide leave one, and the callers stop below two.
        if (strip.empty() || (p - strip.back()).SqrLength() > 1e-8f) strip.push_back(p);
    }
    distance.assign(strip.size(), 0);
    for (std::size_t i = 1; i < strip.size(); ++i)
        distance[i] = distance[i - 1] + Vector2::Distance(strip[i - 1], strip[i]);
}

// Gives the step from point i to the strip's left edge, seen along the line; the right edge is its
// opposite. Needs at least two points. At a bend the offset follows the middle of both normals and
// is lengthened to keep the width: a right-angled turn has a dot product of about 0.707, so about
// 1.41 half-widths.
Vector2 Renderer2D::EdgeOffset(const std::vector<Vector2>& strip, std::size_t i, float halfWidth) {
    const std::size_t last = strip.size() - 1;
    if (i == 0) return Perpendicular((strip[1] - strip[0]).Normalized()) * -halfWidth;
    if (i == last) return Perpendicular((strip[i] - strip[i - 1]).Normalized()) * -halfWidth;
    Vector2 before = Perpendicular((strip[i] - strip[i - 1]).Normalized());
    Vector2 after = Perpendicular((strip[i + 1] - strip[i]).Normalized());
    Vector2 miter = before + after;
    // When the line turns straight back the two normals cancel out and have no middle direction,
    // so the first one is used.
    Vector2 normal = miter.SqrLength() < 1e-8f ? before : miter.Normalized();
    // A very sharp turn would shoot the mitre far out; four half-widths is plenty.
    return normal * -(halfWidth / std::max(Dot(normal, before), 0.25f));
}

void Renderer2D::DrawLineStrip(std::span<const Vector2> points, float width, Color startColor, Color endColor) {
    if (_recording) {
        _recorded.Add({.Op = DrawOp::DrawLineStrip, .Width = width, .First = startColor, .Second = endColor}, points);
        return;
    }
    if (!ReadyToDraw() || width <= 0) return;
    std::vector<Vector2> strip;
    std::vector<float> distance;
    PrepareStrip(points, strip, distance);
    if (strip.size() < 2) return;

    const std::size_t last = strip.size() - 1;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(strip.size() * 2);
    for (std::size_t i = 0; i <= last; ++i) {
        Vector2 edge = EdgeOffset(strip, i, width / 2);
        // Colour blends by distance travelled, not by point number, so unevenly spaced points do
        // not bunch it up. The total is above zero because at least two distinct points remain.
        SDL_Color c = ToSdl(Color::Lerp(startColor, endColor, distance[i] / distance[last]));
        Vector2 left = strip[i] + edge, right = strip[i] - edge;
        vertices.push_back({{left.x, left.y}, c, {0, 0}});
        vertices.push_back({{right.x, right.y}, c, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve(last * 6);
    for (int i = 0; i < static_cast<int>(last); ++i) {
        int a = 2 * i;
        // Point i owns vertices 2i (left) and 2i + 1 (right). The first segment is the triangles
        // 0, 1, 2 and 1, 3, 2; neighbouring segments share vertices, so bends have no gap.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer2D::DrawTexturedLineStrip(const Texture& texture, std::span<const Vector2> points, float width,
                                       float tileLength, float offset, Color startColor, Color endColor) {
    if (_recording) {
        // The command keeps a pointer to the texture and it is read at replay, after this call has
        // returned, so the texture has to live as long as the list may be replayed. The points are
        // handed to the list along with the command.
        _recorded.Add({.Op = DrawOp::DrawTexturedLineStrip,
                       .Picture = &texture,
                       .PictureId = texture.Id(),
                       .Width = width,
                       .TileLength = tileLength,
                       .Offset = offset,
                       .First = startColor,
                       .Second = endColor},
                      points);
        return;
    }
    if (!ReadyToDraw() || width <= 0) return;
    std::vector<Vector2> strip;
    std::vector<float> distance;
    PrepareStrip(points, strip, distance);
    if (strip.size() < 2) return;
    const float total = distance.back();
    // Tiles far below a pixel only cost time; a few thousand repeats is already a blur.
    constexpr float MostTiles = 4096;
    // A tile length of zero or less lays one tile over the whole strip.
    if (tileLength <= 0) tileLength = total;
    tileLength = std::max(tileLength, total / MostTiles);
    // Leaves the fraction in the range from 0 up to 1, so a scrolling offset may grow or go
    // negative: -0.25 acts as 0.75.
    offset -= std::floor(offset);

    // Each piece of a segment that stays inside one tile is that tile's columns, turned along the
    // segment. (The software renderer's textured triangles warp wide quads, so rotated copies it is.)
    for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
        Vector2 direction = (strip[i + 1] - strip[i]) / (distance[i + 1] - distance[i]);
        double angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
        // Walks the segment tile by tile. With tileLength 10, offset 0.25 and a segment from 0 to
        // 20, the pieces are 0 to 7.5 (the tile's last three quarters), 7.5 to 17.5 (a whole tile)
        // and 17.5 to 20 (its first quarter). Leftovers under a thousandth are skipped.
        for (float from = distance[i]; from < distance[i + 1] - 1e-3f;) {
            // The small addition moves a start that lies on a tile border, but was rounded just
            // below it, into the next tile; otherwise the piece could have almost no length.
            float tile = std::floor(from / tileLength + offset + 1e-5f);
            float to = std::min((tile + 1 - offset) * tileLength, distance[i + 1]);
            float u0 = std::clamp(from / tileLength + offset - tile, 0.0f, 1.0f);
            float u1 = std::clamp(to / tileLength + offset - tile, 0.0f, 1.0f);
            // Turns the fractions into whole columns, at least one and starting inside the
            // picture: 0.25 to 1 of a 64 pixel tile is column 16 and 48 columns.
            int column = std::min(static_cast<int>(u0 * texture.Width()), texture.Width() - 1);
            int columns = std::max(1, static_cast<int>(std::lround(u1 * texture.Width())) - column);
            SDL_Rect source{column, 0, columns, texture.Height()};
            Vector2 middle = strip[i] + direction * ((from + to) / 2 - distance[i]);
            float length = to - from;
            // SDL turns the copy about its own centre, so the unturned box is placed around the
            // middle of the piece.
            SDL_FRect destination{middle.x - length / 2, middle.y - width / 2, length, width};
            SetTint(texture, Color::Lerp(startColor, endColor, (from + to) / 2 / total));
            SDL_RenderCopyExF(_renderer, texture.Handle(), &source, &destination, angle, nullptr, SDL_FLIP_NONE);
            from = to;
        }
    }
}

void Renderer2D::DrawTexture(const Texture& texture, const Rect& destination, const TextureDrawOptions& options) {
    if (Record({.Op = DrawOp::DrawTexture,
                .Picture = &texture,
                .PictureId = texture.Id(),
                .Area = destination,
                .Options = options}))
        return;
    if (!ReadyToDraw() || destination.IsEmpty()) return;
    DrawTextureNow(texture, destination, options);
}

void Renderer2D::DrawTextureNow(const Texture& texture, const Rect& destination, const TextureDrawOptions& options) {
    if (options.RotationDegrees != 0 || options.FlipX || options.FlipY) {
        DrawTurnedNow(texture, destination, options);
        return;
    }
    SetTint(texture, options.Tint);
    SDL_FRect dst = ToSdl(destination);
    // An opaque picture drawn unfaded covers what is under it: copying gives the same pixels
    // as blending, for far less.
    const bool cover = texture.Opaque() && ToByte(options.Tint.a) == 255;
    if (cover) SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
    // A texture as large as its place is copied pixel for pixel, which is far cheaper than a
    // stretch and keeps its edges sharp.
    if (texture.Size() == PixelSize{Round(destination.width), Round(destination.height)}) {
        // The place is rounded too, since only a copy at whole pixels maps one texture pixel to
        // one frame pixel.
        CopyShown(texture, Round(destination.x), Round(destination.y));
    } else if (IsSettledStretch(texture, destination)) {
        DrawStretchedOnce(texture, destination, options);
    } else {
        SDL_RenderCopyF(_renderer, texture.Handle(), nullptr, &dst);
    }
    // The blend mode belongs to the shared texture; left at none, a later faded draw of it would
    // paint solid.
    if (cover) SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_BLEND);
}

bool Renderer2D::IsSettledStretch(const Texture& texture, const Rect& destination) {
    // Only where the copy lands exactly where the stretch would, and only once a size has held for
    // a while: a size that changes every frame would make a new stretch every frame.
    for (float edge : {destination.x, destination.y, destination.width, destination.height})
        if (edge != std::floor(edge)) return false;
    constexpr int SettledAfterFrames = 12;
    // Bounds the memory by forgetting everything; sizes in use simply start counting again.
    if (_stretches.size() > 4096) _stretches.clear();
    StretchSeen& seen = _stretches[{texture.Id(), Round(destination.width), Round(destination.height)}];
    // A second draw of the same picture and size within one replay must not count as another
    // frame.
    if (seen.Frames > 0 && seen.LastFrame == _drawnFrames) return seen.Frames >= SettledAfterFrames;
    // Counts drawn frames in a row, and a gap starts again at 1. A picture drawn at one size in 12
    // successive replays is settled from the twelfth on; frames skipped as unchanged do not break
    // the run, as _drawnFrames stands still.
    seen.Frames = seen.Frames > 0 && seen.LastFrame + 1 == _drawnFrames ? seen.Frames + 1 : 1;
    seen.LastFrame = _drawnFrames;
    return seen.Frames >= SettledAfterFrames;
}

void Renderer2D::DrawStretchedOnce(const Texture& texture, const Rect& destination, const TextureDrawOptions& options) {
    const PixelSize size{Round(destination.width), Round(destination.height)};
    // A stretch is a turn by step 0 without flips, so the cache for turned pictures keeps it as
    // well.
    RotatedTextureCache::Turned stretched = _turned->Get(texture, size, 0, false, false);
    if (stretched.Rasterised) ApplyClip(); // drawing elsewhere dropped the frame's clip
    if (!stretched.Drawn) return;
    SetTint(*stretched.Drawn, options.Tint);
    CopyShown(*stretched.Drawn, Round(destination.x + destination.width / 2 - stretched.Middle.x),
              Round(destination.y + destination.height / 2 - stretched.Middle.y));
}

void Renderer2D::DrawTurnedNow(const Texture& texture, const Rect& destination, const TextureDrawOptions& options) {
    const PixelSize size{Round(destination.width), Round(destination.height)};
    // A side under half a pixel rounds to 0, which leaves no picture to turn.
    if (size.width <= 0 || size.height <= 0) return;
    // The middle goes where the exact angle takes it; only the picture's own turn is snapped.
    const float radians = options.RotationDegrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    const Vector2 pivot{destination.x + options.Pivot.x * destination.width,
                        destination.y + options.Pivot.y * destination.height};
    const Vector2 arm{destination.x + destination.width / 2 - pivot.x,
                      destination.y + destination.height / 2 - pivot.y};
    // Counter-clockwise as seen on screen, with y pointing down.
    const Vector2 middle{pivot.x + arm.x * cos + arm.y * sin, pivot.y - arm.x * sin + arm.y * cos};
    const int step = RotatedTextureCache::StepOf(size, options.RotationDegrees);
    // The angle is too small to show at this size, so the picture is drawn straight at its moved
    // place. The options passed on carry neither turn nor flip, so DrawTextureNow does not come
    // back here.
    if (step == 0 && !options.FlipX && !options.FlipY) {
        Rect moved{middle.x - destination.width / 2, middle.y - destination.height / 2, destination.width,
                   destination.height};
        DrawTextureNow(texture, moved, {.Tint = options.Tint});
        return;
    }
    RotatedTextureCache::Turned turned = _turned->Get(texture, size, step, options.FlipX, options.FlipY);
    if (turned.Rasterised) ApplyClip(); // drawing elsewhere dropped the frame's clip
    if (!turned.Drawn) return;
    SetTint(*turned.Drawn, options.Tint);
    CopyShown(*turned.Drawn, Round(middle.x - turned.Middle.x), Round(middle.y - turned.Middle.y));
}

void Renderer2D::CopyShown(const Texture& texture, int x, int y) {
    // Clear pixels blended change nothing, yet SDL still visits every one of them.
    const PixelRect& shown = texture.Shown();
    if (shown.IsEmpty()) return;
    SDL_Rect source{shown.x, shown.y, shown.width, shown.height};
    // The part keeps its offset inside the picture, so leaving out the clear border does not move
    // what is seen.
    SDL_Rect place{x + shown.x, y + shown.y, shown.width, shown.height};
    SDL_RenderCopy(_renderer, texture.Handle(), &source, &place);
}

void Renderer2D::DrawTextureFilled(const Texture& texture, const Rect& destination, const ImageFill& fill, Color tint) {
    if (Record({.Op = DrawOp::DrawTextureFilled,
                .Picture = &texture,
                .PictureId = texture.Id(),
                .Area = destination,
                .First = tint,
                .Fill = fill}))
        return;
    float amount = std::clamp(fill.Amount, 0.0f, 1.0f);
    if (!ReadyToDraw() || destination.IsEmpty() || amount <= 0) return;
    // A full picture needs no polygon and can use the cheaper copies of DrawTextureNow.
    if (amount >= 1) {
        DrawTextureNow(texture, destination, {.Tint = tint});
        return;
    }
    std::vector<Vector2> polygon = fill.Method == FillMethod::Radial360
                                       ? RadialPolygon(fill.Origin, amount, fill.Clockwise)
                                       : LinearPolygon(fill.Method, fill.Origin, amount);
    DrawTexturedPolygon(texture, destination, polygon, tint);
}

void Renderer2D::DrawTexturedPolygon(const Texture& texture, const Rect& destination, std::span<const Vector2> uv,
                                     Color tint) {
    // The tint travels in the vertices here, so the texture's own is set back to white and none is
    // left from an earlier draw.
    SetTint(texture, Color::White());
    SDL_Color c = ToSdl(tint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(uv.size());
    for (Vector2 p : uv) {
        // The same 0 to 1 coordinates pick the place in the box and the spot in the picture, so a
        // partial fill uncovers the picture without squeezing it.
        vertices.push_back(
            {{destination.x + p.x * destination.width, destination.y + p.y * destination.height}, c, {p.x, p.y}});
    }
    std::vector<int> indices;
    // A fan around the first point: five points give 0 1 2, 0 2 3 and 0 3 4. This needs a shape
    // that is fully visible from that point, as the radial fan's middle and a quad's corner are.
    for (int i = 1; i + 1 < static_cast<int>(uv.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(_renderer, texture.Handle(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer2D::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (_recording) {
        // Text that would show nothing stays out of the list, so it cannot make two frames differ.
        if (!text.empty() && style.VisibleCharacters != 0)
            _recorded.Add({.Op = DrawOp::DrawText, .Area = box, .Style = style}, text);
        return;
    }
    if (!ReadyToDraw() || text.empty() || style.VisibleCharacters == 0) return;
    Font* font = _fonts.Get(style.Face, Round(style.Size));
    if (!font) return;
    // A width of 0 stands for no wrapping.
    const TextLayout& layout = _layouts->Get(*font, text, style.Wrap ? box.width : 0, style.LineSpacing);
    float blockHeight = layout.Size().y;
    // In the middle, a block 40 high in a box 100 high starts 30 below the box's top; a block
    // taller than the box sticks out equally at both ends.
    float top = style.Vertical == VerticalAlignment::Top      ? box.y
                : style.Vertical == VerticalAlignment::Middle ? box.y + (box.height - blockHeight) / 2
                                                              : box.Bottom() - blockHeight;
    float y = top;
    for (const TextLine& line : layout.Lines()) {
        int visible = line.CharacterCount;
        // A negative count shows the whole text. The count runs on across lines: with 7 visible, a
        // line whose FirstCharacter is 5 shows two characters, and a line starting at 7 or later
        // ends the loop.
        if (style.VisibleCharacters >= 0) {
            if (style.VisibleCharacters <= line.FirstCharacter) break;
            visible = std::min(visible, style.VisibleCharacters - line.FirstCharacter);
        }
        float x = style.Horizontal == HorizontalAlignment::Left     ? box.x
                  : style.Horizontal == HorizontalAlignment::Center ? box.x + (box.width - line.Width) / 2
                                                                    : box.Right() - line.Width;
        // Lines that are cut short keep the place of the whole line, so typed text does not move.
        std::string shown =
            visible < line.CharacterCount ? std::string(TextLayout::Prefix(line.Text, visible)) : line.Text;
        DrawTextLine(*font, shown, x, y, style.TextColor);
        y += layout.LineHeight();
    }
}

void Renderer2D::DrawTextLine(const Font& font, const std::string& line, float x, float y, Color color) {
    // The picture is looked up by font and line alone and coloured by its tint, so the same line
    // in another colour uses the same picture.
    const Texture* drawn = _texts->Get(font, line);
    if (!drawn) return;
    SetTint(*drawn, color);
    CopyShown(*drawn, Round(x), Round(y));
}

// Uses the same rounded font size and layout cache as DrawText, so the result matches what is
// drawn in a box of width maxWidth. Without a font the size is an empty Vector2.
Vector2 Renderer2D::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    Font* font = _fonts.Get(style.Face, Round(style.Size));
    if (!font) return {};
    return _layouts->Get(*font, text, style.Wrap ? maxWidth : 0, style.LineSpacing).Size();
}

void Renderer2D::PushClip(const Rect& rect) {
    // Snaps outwards so that partly covered pixels stay visible: x = 10.3 and width 5.2 give the
    // edges 10 and 16.
    float left = std::floor(rect.x), top = std::floor(rect.y);
    Rect snapped{left, top, std::ceil(rect.Right()) - left, std::ceil(rect.Bottom()) - top};
    // Cutting to the clip around it means a nested clip can shrink the visible area but not widen
    // it. The stack is kept during recording too, so CurrentClip answers correctly then, and the
    // finished rectangle is what gets recorded.
    _clips.push_back(Rect::Intersection(snapped, CurrentClip()));
    if (Record({.Op = DrawOp::PushClip, .Area = _clips.back()})) return;
    ApplyClip();
}

void Renderer2D::PopClip() {
    // An unmatched call is logged and not recorded, so the list's pushes and pops are not upset by
    // it.
    if (_clips.empty()) {
        Log::Error("PopClip without a matching PushClip");
        return;
    }
    _clips.pop_back();
    if (Record({.Op = DrawOp::PopClip})) return;
    ApplyClip();
}

Rect Renderer2D::CurrentClip() const {
    if (!_clips.empty()) return _clips.back();
    return {0, 0, float(_frameSize.width), float(_frameSize.height)};
}

// Has to come before painting in the direct path: it settles a waiting list, binds the frame, and
// returns false when the clip leaves nothing to draw on.
bool Renderer2D::ReadyToDraw() {
    NoteDirectDrawing();
    BindFrame();
    return _clips.empty() || !_clips.back().IsEmpty();
}

void Renderer2D::BindFrame() const {
    if (_frameBound) return;
    SDL_SetRenderTarget(_renderer, _frame->Handle());
    // Set before ApplyClip, which does nothing while the frame is not bound. The clip is applied
    // again because changing the render target loses it.
    _frameBound = true;
    ApplyClip();
}

void Renderer2D::ApplyClip() const {
    // With another target bound the clip would land on that one; BindFrame applies it once the
    // frame is back.
    if (!_frameBound) return;
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& clip = _clips.back();
    SDL_Rect rect{Round(clip.x), Round(clip.y), Round(clip.width), Round(clip.height)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

Image Renderer2D::ReadPixels() {
    WantFrame();
    // SDL reads from the current target, so the frame must be bound or the window's pixels would
    // be returned.
    BindFrame();
    std::vector<Pixel> pixels(static_cast<std::size_t>(_frameSize.width) * _frameSize.height);
    // This format puts the bytes in the order red, green, blue, alpha on any machine, which is how
    // Pixel lays them out.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), _frameSize.width * 4) != 0) {
        Log::ErrorF("Could not read the frame back: {}", SDL_GetError());
        return {};
    }
    return Image(_frameSize.width, _frameSize.height, std::move(pixels));
}

bool Renderer2D::SaveScreenshot(const std::filesystem::path& file) {
    Image frame = ReadPixels();
    if (frame.IsEmpty()) return false;
    return frame.SavePng(file);
}

std::unique_ptr<Texture> Renderer2D::CreateTexture(SDL_Surface* surface, bool smooth) {
    // In the frame's own pixel format a picture is copied and blended without converting each pixel.
    SDL_Surface* converted =
        surface->format->format == FramePixelFormat ? nullptr : SDL_ConvertSurfaceFormat(surface, FramePixelFormat, 0);
    // When the conversion fails the surface is uploaded as it is, since SDL can convert it during
    // the upload. The caller keeps its surface; the converted copy alone is freed here.
    SDL_Surface* source = converted ? converted : surface;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, source);
    const bool opaque = texture && HasFullAlphaEverywhere(source);
    // An opaque picture has no clear border to look for, so the search is skipped.
    const std::optional<PixelRect> shown = texture && !opaque ? NotClearPartOf(source) : std::nullopt;
    if (converted) SDL_FreeSurface(converted);
    if (!texture) {
        Log::ErrorF("Could not upload a picture of {}x{} pixels: {}", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_unique<Texture>(texture, PixelSize{surface->w, surface->h}, _alive, opaque, shown);
}

void Renderer2D::PresentFrame(const Rect& outputRect) {
    WantFrame();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    // Blackens the whole window first, so the bars around an outputRect smaller than the window
    // hold nothing from earlier frames.
    SDL_RenderClear(_renderer);
    SDL_FRect destination = ToSdl(outputRect);
    SDL_RenderCopyF(_renderer, _frame->Handle(), nullptr, &destination);
    SDL_RenderPresent(_renderer);
    // The window is now the target; the next direct draw or replay has to bind the frame again.
    _frameBound = false;
}

// Hands the target back to the window, so that drawing done on the SDL renderer from elsewhere
// does not end up in the frame.
void Renderer2D::ReleaseFrame() {
    if (!_frameBound) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    _frameBound = false;
}

} // namespace engine
