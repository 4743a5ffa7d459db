// A wheel of three or more weighted slices with a pointer flap at the top. A spin draws the slice first,
// turns at full speed, slows down with the distance left and stops with the pointer on the middle of that
// slice; the flap kicks at every pin it passes. What a stop means is left to `OnFinishedSpin`.
//
// Angles are in degrees, counter-clockwise, with 0 at the top.
#pragma once

#include "readings/panels/FixedTicker.h"
#include "readings/wheel/SpinWheelSettings.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class Audio;
class FrameLoop;
class Random;

class SpinWheelManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double wheelAngle READ wheelAngle NOTIFY turned)
    Q_PROPERTY(double handleAngle READ handleAngle NOTIFY turned)
    Q_PROPERTY(QVariantList slices READ slicesForView NOTIFY layoutChanged)
    Q_PROPERTY(bool startButtonEnabled READ startButtonEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool spinning READ IsWheelSpinning NOTIFY stateChanged)
    Q_PROPERTY(QString flareColor READ flareColor NOTIFY flareChanged)
    Q_PROPERTY(QVariantMap look READ lookForView NOTIFY layoutChanged)

public:
    // The template's configuration.
    std::vector<SpinItem> items;
    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;
    double spinSpeed = 400;
    double minSpinSpeed = 40;
    int spinRounds = 7;
    bool randomColor = true;
    bool hasItemSpace = true;
    double spaceSize = 5;
    QString spaceColor = QStringLiteral("#FFFFFF");
    bool generateItemsContent = true;
    bool generateItemsText = true;
    double itemsTextPosition = 100;
    QString itemsTextColor = QStringLiteral("#FFFFFF");
    int itemsTextSize = 35;
    TextAnchor itemsTextAlignment = TextAnchor::MiddleCenter;
    bool itemsHasOutline = true;
    QString itemsOutlineColor = QStringLiteral("#000000");
    bool generateItemsIcon = true;
    double itemsIconPosition = 190;
    double itemsIconSize = 45;
    QString circleSprite = QStringLiteral("wheel-slice");
    QString pinSprite = QStringLiteral("wheel-pin");
    QString backgroundFlareWinColor = QStringLiteral("#4FD1C5");
    QString backgroundFlareLoseColor = QStringLiteral("#F2877B");
    QString backgroundFlareSpinColor = QStringLiteral("#E8C170");

    // A rectangle of the layout, in units of the disc with y up: the point it hangs on in its parent's
    // frame, which is turned counter-clockwise by `rotation` about the disc's centre; where its lower-left
    // and upper-right corners lie from that point; and the point of it (0 to 1 either way) that stays put
    // when it is sized.
    struct Rect {
        QPointF anchor;
        QPointF offsetMin;
        QPointF offsetMax;
        QPointF pivot{0.5, 0.5};
        double rotation = 0;

        double width() const { return offsetMax.x() - offsetMin.x(); }
        double height() const { return offsetMax.y() - offsetMin.y(); }
    };

    // The disc that the layout numbers are made for, and the sizes it gives its parts.
    static constexpr double kSliceSize = 470;
    static constexpr double kSpaceLength = 234;
    static constexpr double kPinSize = 30;
    static constexpr double kPinDistance = 255;

    // One slice as the layout draws it: its disc picture, the separator at its start, the pin on its border,
    // its label's box and its icon.
    struct Slice {
        double from = 0;
        double sweep = 0;
        QString color;
        QString label;
        QString icon;
        Rect disc, space, pin, text, image;
    };

    SpinWheelManager(FrameLoop& loop, Random& random, Audio& audio, std::function<bool()> turkish,
                     QObject* parent = nullptr);
    ~SpinWheelManager() override;

    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    // The spin button.
    Q_INVOKABLE virtual void OnSpinButtonClick();
    void Spin();
    // Rebuilds the layout from the items; refuses fewer than three and negative chances.
    void AutoGenerateSpin();
    void AddSlice(const QString& label, const QString& icon, int chance, const QString& color);
    void RemoveSlice(int index);
    // For trying layouts out by hand.
    void TestAddRandomSlice();
    void TestRemoveLastSlice();

    // Gives a rectangle a new size around its pivot: the change is shared between its two corners in the
    // pivot's ratio, so the pivot stays where it was.
    static void SetRectSize(Rect& rect, double width, double height);

    // Turns the wheel by hand (a drag), counter-clockwise for a positive amount.
    void turnBy(double degrees);

    double wheelAngle() const { return m_wheelAngle; }
    double handleAngle() const { return m_handleAngle; }
    bool startButtonEnabled() const { return m_startButtonEnabled; }
    QString flareColor() const { return m_flareColor; }
    const std::vector<Slice>& slices() const { return m_slices; }
    QVariantList slicesForView() const;
    // How the layout draws its separators, labels and icons.
    QVariantMap lookForView() const;

    // The run-time state.
    bool isSpinning = false;
    bool isSpinningFianl = false;
    double itemDegree = 0;
    int mSpinCount = 0;
    double rotationSpin = 0;
    bool tickSFXPlayed = false;
    double finalRotation = 0;
    double mFinalSpinSpeed = 0;
    int selectedItem = 0;

signals:
    void turned();
    void layoutChanged();
    void stateChanged();
    void flareChanged();
    // A winning slice: the burst of particles.
    void won();

protected:
    // Called once when a spin stops.
    virtual void OnFinishedSpin();
    // Runs before the turning of every step; the chat's wheel watches its mode here.
    virtual void beforeTurning() {}
    // The item the last spin stopped on.
    const SpinItem& resultItem() const;
    void setStartButtonEnabled(bool enabled);
    void fadeFlare(const QString& color);
    // The wheel's fixed step; the chat's wheel also takes its drags here.
    virtual void step(double seconds);
    void startTurning() { m_ticker.start(); }
    void stopTurning() { m_ticker.stop(); }

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    std::function<bool()> m_turkish;

private:
    void turn(double seconds);
    void AdjustHandleRotation();
    void setWheelAngle(double angle);

    double m_wheelAngle = 0;
    double m_handleAngle = 0;
    bool m_startButtonEnabled = true;
    QString m_flareColor = QStringLiteral("#E8C170");
    std::vector<Slice> m_slices;
    FixedTicker m_ticker;
};

} // namespace lurova
