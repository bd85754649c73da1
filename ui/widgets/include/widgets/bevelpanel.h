#pragma once

#include "colours.h"

#include "captionfont.h"

#include <QWidget>

#include <optional>

// A panel framed by an outer and an inner bevel, optionally inside a sunken
// two-pixel client edge, filled with one colour. A caption is drawn
// right-aligned, vertically centred, and loses its beginning when it does
// not fit.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { bvNone, bvLowered, bvRaised };

    explicit BevelPanel(QWidget *parent = nullptr);

    void setbevelouter(Bevel bevel);
    void setbevelinner(Bevel bevel);
    void setbevelwidth(int width);
    void setclientedge(bool on);
    void setcolour(const Colour &colour);
    void setfontcolour(const Colour &colour);

    const QString &caption() const { return caption_; }
    void setcaption(const QString &caption);
    // Has a screen reader that follows the panel speak its caption now,
    // also when it is the one it spoke last.
    void speakcaption();
    // Has a screen reader that follows the panel's window say `text` as
    // news about what the panel shows.
    void say(const QString &text);
    // Has a screen reader speak the note before the caption, once.
    void speaknote(const QString &note);

    // The panel's area inside its client edge; children are placed from
    // its top-left corner.
    QRect clientrect() const;
    // The room its children need there, from which the panel asks its
    // layout for a size.
    void setclientsize(const QSize &size);
    QSize sizeHint() const override;
    // The rectangle left inside both bevels, where the fill and caption go.
    QRect innerrect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Bevel outer_ = Bevel::bvRaised;
    Bevel inner_ = Bevel::bvNone;
    int bevelwidth_ = 1;
    bool clientedge_ = false;
    Colour colour_ = SystemColour::clBtnFace;
    Colour fontcolour_ = SystemColour::clWindowText;
    QString caption_;
    QSize clientsize_;
    // The caption set on one line, once for each caption.
    std::optional<CaptionLine> captionline_;
};

// The inner rectangle of a panel of `size` with these settings.
QRect panelinnerrect(const QSize &size, bool clientedge, BevelPanel::Bevel outer,
                     BevelPanel::Bevel inner, int bevelwidth);
