/*
 * Draws on a QImage by writing 32-bit pixels directly, in logical coordinates scaled by the
 * image's device pixel ratio. Abbild converts the image and describes it as a TRaster. Shapes
 * write rows through its Span, except Stempel's direct path and FloodFill, which works in physical
 * pixels. Filling the whole image is deferred: only the colour is kept until Raster calls
 * Festschreiben before any pixel work, and Pixels reports the pending colour. Text goes through
 * QPainter after the commit.
 */
#include "platform/Canvas.h"

#include "platform/Truncate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Caps the pen so each stamp covers at most 4096 x 4096 pixels.
constexpr int MaxStiftbreite = 4096;
// Caps an arc at 2^20 segments, whatever its radius.
constexpr std::int64_t MaxBogenSchritte = std::int64_t(1) << 20;

std::int64_t Begrenzt(std::int64_t Wert) {
    // Keeps coordinates within KoordinatenGrenze before they are narrowed to int.
    return std::clamp<std::int64_t>(Wert, -KoordinatenGrenze, KoordinatenGrenze);
}

// Cosine and sine of an angle in degrees, exact at the multiples of 90.
std::pair<double, double> CosSinGrad(double Grad) {
    // fmod keeps the sign of the angle, so -90 becomes 270 and gives (0, -1).
    double Rest = std::fmod(Grad, 360.0);
    if (Rest < 0)
        Rest += 360.0;
    if (Rest == 0.0)
        return {1.0, 0.0};
    if (Rest == 90.0)
        return {0.0, 1.0};
    if (Rest == 180.0)
        return {-1.0, 0.0};
    if (Rest == 270.0)
        return {0.0, -1.0};
    constexpr double GradZuBogen = 3.14159265358979323846 / 180.0;
    return {std::cos(Rest * GradZuBogen), std::sin(Rest * GradZuBogen)};
}

QPoint KreisPunkt(int X, int Y, int Radius, double Grad) {
    const auto [Cos, Sin] = CosSinGrad(Grad);
    // Angles run counter-clockwise while y grows downwards: centre (10, 10), radius 5, 90 degrees
    // gives (10, 5).
    return {TruncToCoord(X + Radius * Cos), TruncToCoord(Y - Radius * Sin)};
}

// Pixel columns [Links, Rechts) of row Zeile inside the ellipse that fills
// the box [L, R) x [T, B): those whose centre lies inside it.
bool EllipsenZeile(std::int64_t L, std::int64_t T, std::int64_t R, std::int64_t B,
                   std::int64_t Zeile, std::int64_t& Links, std::int64_t& Rechts) {
    // Example: box [0,4) x [0,4), row 0: Dy = -0.75, Hx = 1.32, Links = ceil(0.18) = 1, Rechts =
    // floor(2.82) + 1 = 3, so columns 1 and 2.
    if (R <= L || B <= T || Zeile < T || Zeile >= B)
        return false;
    const double Cx = (static_cast<double>(L) + static_cast<double>(R)) / 2.0;
    const double Cy = (static_cast<double>(T) + static_cast<double>(B)) / 2.0;
    const double A = (static_cast<double>(R) - static_cast<double>(L)) / 2.0;
    const double Bh = (static_cast<double>(B) - static_cast<double>(T)) / 2.0;
    const double Dy = (static_cast<double>(Zeile) + 0.5 - Cy) / Bh;
    if (Dy * Dy > 1.0)
        return false;
    const double Hx = A * std::sqrt(1.0 - Dy * Dy);
    // Column c is inside when its centre c + 0.5 lies within [Cx - Hx, Cx + Hx].
    Links = static_cast<std::int64_t>(std::ceil(Cx - Hx - 0.5));
    Rechts = static_cast<std::int64_t>(std::floor(Cx + Hx - 0.5)) + 1;
    return Links < Rechts;
}

} // namespace

// The image as pixels: physical size and the logical-to-physical mapping.
struct TCanvas::TRaster {
    QRgb* Bits = nullptr;
    std::int64_t Stride = 0;
    std::int64_t W = 0;
    std::int64_t H = 0;
    std::int64_t LW = 0;
    std::int64_t LH = 0;
    std::int64_t Faktor = 1; // 0: fractional ratio in Dpr
    double Dpr = 1.0;

    std::int64_t Phys(std::int64_t V) const {
        // The 1e-9 keeps a product that lands just below a whole number from flooring one pixel
        // short.
        return Faktor ? V * Faktor : static_cast<std::int64_t>(std::floor(V * Dpr + 1e-9));
    }

    // Logical row Y, columns [X0, X1), clipped.
    void Span(std::int64_t Y, std::int64_t X0, std::int64_t X1, QRgb Farbe) const {
        // Clipping happens in logical units first; each logical row then covers physical rows
        // [Phys(Y), Phys(Y + 1)). With Faktor 2, row 3 becomes rows 6 and 7.
        if (Y < 0 || Y >= LH)
            return;
        X0 = std::max<std::int64_t>(X0, 0);
        X1 = std::min(X1, LW);
        if (X0 >= X1)
            return;
        if (Faktor == 1) {
            std::fill(Bits + Y * Stride + X0, Bits + Y * Stride + X1, Farbe);
            return;
        }
        // LW and LH round up, so the last logical row or column may be partly outside: W = 5,
        // Faktor 2 gives LW 3, and Phys(3) = 6 is cut to 5.
        const std::int64_t Py1 = std::min(Phys(Y + 1), H);
        const std::int64_t Px0 = Phys(X0);
        const std::int64_t Px1 = std::min(Phys(X1), W);
        for (std::int64_t Py = Phys(Y); Py < Py1; ++Py)
            std::fill(Bits + Py * Stride + Px0, Bits + Py * Stride + Px1, Farbe);
    }
};

TCanvas::TCanvas(QImage& Bild) : FBild(Bild) {}

void TCanvas::SetDefaultColors(TColor Text, TColor Hintergrund) {
    FTextfarbe = Text;
    FHintergrund = Hintergrund;
}

void TCanvas::Reset(const QFont& Basis) {
    // Pen, brush, font colour and pen position return to their defaults before the font is set.
    Pen = TPen();
    Brush = TBrush();
    FontColor = clDefault;
    FPenPos = QPoint();
    SetFont(Basis);
}

void TCanvas::Grundieren(TColor Farbe) {
    // The colour is resolved before the image is checked; a null image leaves nothing pending.
    const QRgb Wert = Aufgeloest(Farbe, true);
    const TRaster R = Raster();
    if (!R.Bits)
        return;
    // As FillRect(0, 0, Width(), Height()); deferred when that is the whole
    // image (always but for absurd pixel ratios).
    if (Width() >= R.LW && Height() >= R.LH) {
        FGrundAusstehend = true;
        FGrundfarbe = Wert;
        return;
    }
    // Fallback: the logical area is painted row by row.
    for (std::int64_t Y = 0; Y < std::min<std::int64_t>(Height(), R.LH); ++Y)
        R.Span(Y, 0, Width(), Wert);
}

void TCanvas::Festschreiben() {
    // Must run before any direct pixel write, or the later fill would cover it.
    if (!FGrundAusstehend)
        return;
    FGrundAusstehend = false;
    // Qt's fill writes the 32-bit value as it is (opaque already) and is
    // vectorised.
    if (Abbild().Bits)
        FBild.fill(FGrundfarbe);
}

TCanvas::TRaster TCanvas::Raster() {
    // Abbild alone does not commit; FillRect uses it to see whether a pending fill can just be
    // replaced.
    Festschreiben();
    return Abbild();
}

TCanvas::TRaster TCanvas::Abbild() {
    TRaster R;
    if (FBild.isNull())
        return R;
    if (FBild.format() != QImage::Format_RGB32 && FBild.format() != QImage::Format_ARGB32)
        FBild = FBild.convertToFormat(QImage::Format_RGB32);
    double Dpr = FBild.devicePixelRatio();
    // NaN fails this comparison too and falls back to 1.
    if (!(Dpr > 0.01 && Dpr < 1000))
        Dpr = 1.0;
    R.Dpr = Dpr;
    const double Ganz = std::round(Dpr);
    // Dpr 2.0 gives Faktor 2 and exact multiplication; Dpr 1.5 gives 0, and Phys floors V * 1.5.
    R.Faktor = std::abs(Dpr - Ganz) < 1e-9 ? static_cast<std::int64_t>(Ganz) : 0;
    R.W = FBild.width();
    R.H = FBild.height();
    if (R.Faktor) {
        // Ceiling division: W = 5 and Faktor 2 give 3 logical columns.
        R.LW = (R.W + R.Faktor - 1) / R.Faktor;
        R.LH = (R.H + R.Faktor - 1) / R.Faktor;
    } else {
        R.LW = static_cast<std::int64_t>(std::ceil(R.W / Dpr - 1e-9));
        R.LH = static_cast<std::int64_t>(std::ceil(R.H / Dpr - 1e-9));
    }
    // The non-const bits() gives a writable buffer, detaching a shared image first.
    R.Bits = reinterpret_cast<QRgb*>(FBild.bits());
    // Rows may be padded beyond width * 4 bytes, so rows are reached through Stride.
    R.Stride = FBild.bytesPerLine() / static_cast<std::int64_t>(sizeof(QRgb));
    return R;
}

int TCanvas::Width() const {
    const double Dpr = FBild.devicePixelRatio() > 0.01 ? FBild.devicePixelRatio() : 1.0;
    return FBild.isNull() ? 0 : static_cast<int>(std::ceil(FBild.width() / Dpr - 1e-9));
}

int TCanvas::Height() const {
    const double Dpr = FBild.devicePixelRatio() > 0.01 ? FBild.devicePixelRatio() : 1.0;
    return FBild.isNull() ? 0 : static_cast<int>(std::ceil(FBild.height() / Dpr - 1e-9));
}

QRgb TCanvas::Aufgeloest(TColor Farbe, bool Hintergrund) const {
    // clDefault stands for the canvas default: the background colour for fills, the text colour
    // for pens and fonts.
    if (Farbe == clDefault)
        Farbe = Hintergrund ? FHintergrund : FTextfarbe;
    return ColorToRgb(Farbe);
}

int TCanvas::WirksameStiftbreite() const {
    return std::clamp(Pen.Width, 1, MaxStiftbreite);
}

void TCanvas::FillRect(int Left, int Top, int Right, int Bottom) {
    if (Brush.Style == TBrushStyle::bsClear)
        return;
    // With a pending background, a rectangle covering the whole image replaces the pending colour
    // and writes nothing. Right and Bottom are exclusive.
    if (FGrundAusstehend && Left <= 0 && Top <= 0) {
        const TRaster G = Abbild();
        if (Right >= G.LW && Bottom >= G.LH) {
            FGrundfarbe = Aufgeloest(Brush.Color, true);
            return;
        }
    }
    const TRaster R = Raster();
    if (!R.Bits)
        return;
    const QRgb Farbe = Aufgeloest(Brush.Color, true);
    const std::int64_t T = std::max<std::int64_t>(Top, 0);
    const std::int64_t B = std::min<std::int64_t>(Bottom, R.LH);
    for (std::int64_t Y = T; Y < B; ++Y)
        R.Span(Y, Left, Right, Farbe);
}

void TCanvas::Rectangle(int Left, int Top, int Right, int Bottom) {
    const TRaster R = Raster();
    if (!R.Bits)
        return;
    // Corners are sorted first, so reversed coordinates draw the same box.
    std::int64_t L = std::min(Left, Right), Rt = std::max(Left, Right);
    std::int64_t T = std::min(Top, Bottom), B = std::max(Top, Bottom);
    if (L == Rt || T == B)
        return;
    const std::int64_t Sb = WirksameStiftbreite();
    const QRgb Stift = Aufgeloest(Pen.Color, false);
    const QRgb Pinsel = Aufgeloest(Brush.Color, true);
    const bool Fuellen = Brush.Style == TBrushStyle::bsSolid;
    const std::int64_t Y0 = std::max<std::int64_t>(T, 0), Y1 = std::min(B, R.LH);
    for (std::int64_t Y = Y0; Y < Y1; ++Y) {
        // The pen band lies inside the box. L = 0, Rt = 10, Sb = 2: the two top and two bottom
        // rows are pen; other rows have pen [0,2) and [8,10), brush [2,8).
        if (Y < T + Sb || Y >= B - Sb) {
            R.Span(Y, L, Rt, Stift);
            continue;
        }
        // Narrower than two pen widths, InnenR is held at InnenL, so there is no fill and the
        // bands meet.
        const std::int64_t InnenL = std::min(L + Sb, Rt), InnenR = std::max(Rt - Sb, InnenL);
        R.Span(Y, L, InnenL, Stift);
        R.Span(Y, InnenR, Rt, Stift);
        if (Fuellen)
            R.Span(Y, InnenL, InnenR, Pinsel);
    }
}

void TCanvas::Ellipse(int Left, int Top, int Right, int Bottom) {
    const TRaster R = Raster();
    if (!R.Bits)
        return;
    // The outline is the outer ellipse minus the one shrunk by the pen width on every side.
    const std::int64_t L = std::min(Left, Right), Rt = std::max(Left, Right);
    const std::int64_t T = std::min(Top, Bottom), B = std::max(Top, Bottom);
    const std::int64_t Sb = WirksameStiftbreite();
    const QRgb Stift = Aufgeloest(Pen.Color, false);
    const QRgb Pinsel = Aufgeloest(Brush.Color, true);
    const bool Fuellen = Brush.Style == TBrushStyle::bsSolid;
    const std::int64_t Y0 = std::max<std::int64_t>(T, 0), Y1 = std::min(B, R.LH);
    for (std::int64_t Y = Y0; Y < Y1; ++Y) {
        std::int64_t AL = 0, AR = 0, IL = 0, IR = 0;
        if (!EllipsenZeile(L, T, Rt, B, Y, AL, AR))
            continue;
        // Rows above or below the inner ellipse, or all rows when it is empty, are pen only.
        if (!EllipsenZeile(L + Sb, T + Sb, Rt - Sb, B - Sb, Y, IL, IR)) {
            R.Span(Y, AL, AR, Stift);
            continue;
        }
        // The inner span is kept within the outer one so the pen spans never run backwards.
        IL = std::max(IL, AL);
        IR = std::min(IR, AR);
        R.Span(Y, AL, IL, Stift);
        R.Span(Y, IR, AR, Stift);
        if (Fuellen)
            R.Span(Y, IL, IR, Pinsel);
    }
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = QPoint(static_cast<int>(Begrenzt(X)), static_cast<int>(Begrenzt(Y)));
}

void TCanvas::LineTo(int X, int Y) {
    // The end point is not drawn (MitEnde false); the pen position moves even on a null image.
    const QPoint Ziel(static_cast<int>(Begrenzt(X)), static_cast<int>(Begrenzt(Y)));
    const TRaster R = Raster();
    if (R.Bits)
        Strich(R, FPenPos.x(), FPenPos.y(), Ziel.x(), Ziel.y(), false,
               Aufgeloest(Pen.Color, false));
    FPenPos = Ziel;
}

void TCanvas::Stempel(const TRaster& R, std::int64_t X, std::int64_t Y, QRgb Farbe) const {
    const std::int64_t Sb = WirksameStiftbreite();
    // A square of side Sb: Sb = 3 at (10,10) covers 9..11, Sb = 4 covers 8..11.
    const std::int64_t Oben = Y - Sb / 2, Links = X - Sb / 2;
    // Lines and arcs stamp pixel by pixel: a square inside an image without
    // scaling is written directly.
    if (R.Faktor == 1 && Oben >= 0 && Links >= 0 && Oben + Sb <= R.LH && Links + Sb <= R.LW) {
        for (QRgb* Zeile = R.Bits + Oben * R.Stride + Links;
             Zeile != R.Bits + (Oben + Sb) * R.Stride + Links; Zeile += R.Stride)
            std::fill(Zeile, Zeile + Sb, Farbe);
        return;
    }
    // Near edges or with scaling, the square goes row by row through Span, which clips and scales.
    const std::int64_t Bis = std::min(Oben + Sb, R.LH);
    for (std::int64_t Zeile = std::max<std::int64_t>(Oben, 0); Zeile < Bis; ++Zeile)
        R.Span(Zeile, Links, Links + Sb, Farbe);
}

// Bresenham line; only the steps whose main coordinate can touch the image
// are visited, so the work is bounded by the image size.
void TCanvas::Strich(const TRaster& R, std::int64_t X0, std::int64_t Y0, std::int64_t X1,
                     std::int64_t Y1, bool MitEnde, QRgb Farbe) {
    const std::int64_t Dx = X1 - X0, Dy = Y1 - Y0;
    const std::int64_t Adx = std::abs(Dx), Ady = std::abs(Dy);
    // Steps run along the axis with the larger distance; the other coordinate follows.
    const bool XHaupt = Adx >= Ady;
    const std::int64_t N = XHaupt ? Adx : Ady;
    const std::int64_t Anzahl = MitEnde ? N + 1 : N;
    if (Anzahl <= 0)
        return;
    const std::int64_t Sb = WirksameStiftbreite();
    const std::int64_t H0 = XHaupt ? X0 : Y0, HSchritt = (XHaupt ? Dx : Dy) < 0 ? -1 : 1;
    const std::int64_t N0 = XHaupt ? Y0 : X0, NSchritt = (XHaupt ? Dy : Dx) < 0 ? -1 : 1;
    const std::int64_t ANeben = XHaupt ? Ady : Adx;
    // Lo and Hi bound the main coordinate at which a stamp of width Sb can still touch the image.
    const std::int64_t Lo = -Sb - 1, Hi = (XHaupt ? R.LW : R.LH) + Sb;

    std::int64_t ILo = 0, IHi = Anzahl - 1;
    if (HSchritt > 0) {
        // X0 = -1000, X1 = 10, Sb = 1: Lo = -2 gives ILo = 998, so drawing starts at x = -2.
        ILo = std::max(ILo, Lo - H0);
        IHi = std::min(IHi, Hi - H0);
    } else {
        ILo = std::max(ILo, H0 - Hi);
        IHi = std::min(IHi, H0 - Lo);
    }
    const bool Punktiert = Pen.Style == TPenStyle::psDot;
    for (std::int64_t I = ILo; I <= IHi; ++I) {
        // Dots follow the step count from the line's start, not from the first visible step, so
        // clipping keeps the pattern in place.
        if (Punktiert && (I % 2) != 0)
            continue;
        // Rounds I * ANeben / N half up: N = 4, ANeben = 1 gives 0 at I = 1 and 1 at I = 2.
        const std::int64_t Neben = N == 0 ? 0 : (2 * I * ANeben + N) / (2 * N);
        const std::int64_t H = H0 + HSchritt * I, Nb = N0 + NSchritt * Neben;
        Stempel(R, XHaupt ? H : Nb, XHaupt ? Nb : H, Farbe);
    }
}

void TCanvas::AngleArc(int X, int Y, int Radius, double StartWinkel, double Schwenk) {
    // A NaN or infinite start becomes 0; an infinite sweep becomes one full turn in its direction.
    if (!std::isfinite(StartWinkel))
        StartWinkel = 0.0;
    if (std::isnan(Schwenk))
        Schwenk = 0.0;
    if (std::isinf(Schwenk))
        Schwenk = Schwenk > 0 ? 360.0 : -360.0;
    X = static_cast<int>(Begrenzt(X));
    Y = static_cast<int>(Begrenzt(Y));
    Radius = static_cast<int>(std::clamp<std::int64_t>(Radius, 0, KoordinatenGrenze));

    const QPoint P1 = KreisPunkt(X, Y, Radius, StartWinkel);
    const QPoint P2 = KreisPunkt(X, Y, Radius, StartWinkel + Schwenk);
    // Connects the current pen position to the arc's start, as LineTo does.
    LineTo(P1.x(), P1.y());

    const TRaster R = Raster();
    if (R.Bits) {
        const QRgb Farbe = Aufgeloest(Pen.Color, false);
        // Full when the end lands on the start pixel or the sweep reaches a whole turn.
        const bool Voll = P1 == P2 || !(std::abs(Schwenk) < 360.0);
        const double Bogen = Voll ? 360.0 : Schwenk;
        const double Laenge = std::abs(Bogen) * 3.14159265358979323846 / 180.0 * Radius;
        // About one segment per pixel of arc length, so each segment is a short line.
        const std::int64_t Schritte = std::clamp<std::int64_t>(
            TruncClamped(Laenge, 0, MaxBogenSchritte) + 1, 1, MaxBogenSchritte);
        QPoint Vorher = P1;
        for (std::int64_t K = 1; K <= Schritte; ++K) {
            // The last point is P2 itself, so the drawn end matches the new pen position.
            const QPoint P = (K == Schritte && !Voll)
                                 ? P2
                                 : KreisPunkt(X, Y, Radius,
                                              StartWinkel + Bogen * static_cast<double>(K) /
                                                                static_cast<double>(Schritte));
            Strich(R, Vorher.x(), Vorher.y(), P.x(), P.y(), false, Farbe);
            Vorher = P;
        }
        // Segments leave out their end points, so the arc's last point is stamped here.
        Stempel(R, Vorher.x(), Vorher.y(), Farbe);
    }
    FPenPos = P2;
}

// Scan-line fill: each row run of the area is filled once, and the rows
// above and below it are searched for the runs that continue the area; the
// part of the row a run was found from is filled already and not searched.
void TCanvas::FloodFill(int X, int Y, TColor Grenzfarbe) {
    // Fills outward from the seed until the border colour; alpha is ignored in every comparison.
    // Work happens in physical pixels.
    if (Brush.Style == TBrushStyle::bsClear)
        return;
    const TRaster R = Raster();
    if (!R.Bits || X < 0 || Y < 0 || X >= R.LW || Y >= R.LH)
        return;
    const std::int64_t Sx = R.Phys(X), Sy = R.Phys(Y);
    if (Sx >= R.W || Sy >= R.H)
        return;
    const QRgb Grenze = ColorToRgb(Grenzfarbe) & 0xFFFFFF;
    const QRgb Fuellung = Aufgeloest(Brush.Color, true);
    const int W = static_cast<int>(R.W), H = static_cast<int>(R.H);
    auto Zeile = [&R](int Py) { return R.Bits + Py * R.Stride; };
    // A seed on the border fills nothing.
    if ((Zeile(static_cast<int>(Sy))[Sx] & 0xFFFFFF) == Grenze)
        return;

    // Filled pixels may still look free (the fill colour is no border), so
    // they are marked as well.
    FBesucht.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    auto Marken = [this, W](int Py) { return FBesucht.data() + static_cast<std::size_t>(Py) * W; };
    FStapel.clear();
    // The seed has no parent row (-1) and an empty parent span (0, -1).
    FStapel.push_back({static_cast<int>(Sx), static_cast<int>(Sy), -1, 0, -1});
    while (!FStapel.empty()) {
        const TSaat Saat = FStapel.back();
        FStapel.pop_back();
        const int Py = Saat.Y;
        QRgb* Pixel = Zeile(Py);
        std::uint8_t* Besucht = Marken(Py);
        auto Frei = [&](int I) { return !Besucht[I] && (Pixel[I] & 0xFFFFFF) != Grenze; };
        // A seed may have been filled by another run since it was pushed.
        if (!Frei(Saat.X))
            continue;
        int L = Saat.X, Rt = Saat.X;
        while (L > 0 && Frei(L - 1))
            --L;
        while (Rt + 1 < W && Frei(Rt + 1))
            ++Rt;
        std::fill(Pixel + L, Pixel + Rt + 1, Fuellung);
        std::fill(Besucht + L, Besucht + Rt + 1, std::uint8_t(1));
        auto Suchen = [&](int Ny, int Von, int Bis) {
            const QRgb* Nachbar = Zeile(Ny);
            const std::uint8_t* NBesucht = Marken(Ny);
            bool ImLauf = false;
            for (int I = Von; I <= Bis; ++I) {
                const bool NFrei = !NBesucht[I] && (Nachbar[I] & 0xFFFFFF) != Grenze;
                // One seed per run of free pixels in the neighbour row.
                if (NFrei && !ImLauf)
                    FStapel.push_back({I, Ny, Py, L, Rt});
                ImLauf = NFrei;
            }
        };
        for (const int Ny : {Py - 1, Py + 1}) {
            if (Ny < 0 || Ny >= H)
                continue;
            if (Ny != Saat.ElternY) {
                Suchen(Ny, L, Rt);
                continue;
            }
            // Only the parts beside the parent span are searched: a run 2..10 found from parent
            // 4..6 searches 2..3 and 7..10.
            Suchen(Ny, L, std::min(Rt, Saat.ElternL - 1));
            Suchen(Ny, std::max(L, Saat.ElternR + 1), Rt);
        }
    }
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (FBild.isNull() || X < 0 || Y < 0)
        return clNone;
    const double Dpr = FBild.devicePixelRatio() > 0.01 ? FBild.devicePixelRatio() : 1.0;
    // A logical point maps to the physical pixel at its top left corner.
    const std::int64_t Px = static_cast<std::int64_t>(std::floor(X * Dpr + 1e-9));
    const std::int64_t Py = static_cast<std::int64_t>(std::floor(Y * Dpr + 1e-9));
    if (Px >= FBild.width() || Py >= FBild.height())
        return clNone;
    // While a fill is pending, every pixel in range has its colour.
    if (FGrundAusstehend)
        return RgbToColor(FGrundfarbe);
    return RgbToColor(FBild.pixel(static_cast<int>(Px), static_cast<int>(Py)));
}

int TCanvas::TextHeight(const QString& Text) const {
    // Any non-empty text counts as one line, line breaks included.
    return Text.isEmpty() ? 0 : LineHeight();
}

int TCanvas::LineHeight() const {
    return FSchrift.Metrik().height();
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    if (Text.isEmpty() || FBild.isNull())
        return;
    X = static_cast<int>(Begrenzt(X));
    Y = static_cast<int>(Begrenzt(Y));
    const int Hoehe = LineHeight();
    // Text starting below the image, to its right, or ending above it is skipped.
    if (Y >= Height() || Y + Hoehe <= 0 || X >= Width())
        return;
    const int Breite = TextWidth(Text);
    if (X + static_cast<std::int64_t>(Breite) <= 0)
        return;
    // The text's box is filled with the brush first (nothing with bsClear); its right edge is held
    // within int.
    FillRect(X, Y, static_cast<int>(std::min<std::int64_t>(X + std::int64_t(Breite), INT32_MAX)),
             Y + Hoehe);
    // The painter writes to FBild directly, so a pending background must be written first or it
    // would cover the text.
    Festschreiben();
    QPainter Maler(&FBild);
    Maler.setFont(FSchrift.Font());
    Maler.setPen(QColor::fromRgb(Aufgeloest(FontColor, false)));
    // Y is the top of the line: the baseline lies one ascent below it.
    Maler.drawText(X, Y + FSchrift.Metrik().ascent(), Text);
}

QPoint PunktAufKreis(int X, int Y, int Radius, double Grad) {
    // Gives other code the same circle points that AngleArc uses.
    return KreisPunkt(X, Y, Radius, Grad);
}
