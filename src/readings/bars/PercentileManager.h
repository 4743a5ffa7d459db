// The percentage-bar panel: a reading that ends in labelled bars (love, career ...), each with its share, its
// colour, its style and its lines of explanation. The bars are written as JSON documents after the bar marker
// of a chat or inbox text; the documents of one text gather in one panel, the first giving its title. A mode
// may have an intro clip, and the bars fill once it is over.
#pragma once

#include "model/RenderedText.h"
#include "platform/Routine.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class FrameLoop;

class PercentileManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString header READ header NOTIFY barsChanged)
    Q_PROPERTY(QUrl contentImage READ contentImage NOTIFY barsChanged)
    Q_PROPERTY(QVariantList bars READ barsForView NOTIFY barsChanged)
    Q_PROPERTY(QString introClip READ introClip NOTIFY introChanged)
    Q_PROPERTY(int introExit READ introExit NOTIFY introChanged)
    Q_PROPERTY(QUrl backgroundImage READ backgroundImage NOTIFY backgroundChanged)
    Q_PROPERTY(double backgroundAlpha READ backgroundAlpha NOTIFY backgroundChanged)
    Q_PROPERTY(bool fromInbox READ fromInbox NOTIFY barsChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockChanged)
    Q_PROPERTY(bool infoLogoShown READ infoLogoShown NOTIFY openChanged)

public:
    // How a bar is drawn; the last three have a look of their own.
    enum class Style { normal = 0, scfi = 1, ates = 2, buz = 3, doga = 4 };

    struct Bar {
        QString header;
        QStringList explanations;
        // The share, startValue ÷ targetValue.
        double value = 0;
        QString color;
        Style style = Style::normal;
        // How far the fill has grown towards the share, 0 to 1.
        double fill = 0;
        double animationDelay = 0;
    };

    // An intro clip for the modes it lists.
    struct PanelVideo {
        QStringList headers;
        QString clip;
        double length = 0;
    };

    struct Links {
        std::function<QString()> mod;
        std::function<void()> clearPause;
        // An inbox entry was shown: the inbox marks it and refreshes its list.
        std::function<void(const RenderedText::Entry&)> entryShown;
        // Puts the lock over an unread entry when asked and its mode is locked; false when it opens freely.
        std::function<bool(bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
                           std::function<void()> unlocked, std::function<void()> dismissed)>
            lock;
        std::function<void()> showInterstitial;
    };

    static const QString kMarker;
    // How long a bar takes to fill, and the fade of an inbox entry's background.
    static constexpr double kFillSeconds = 1.2;
    static constexpr double kBackgroundFade = 4;
    static constexpr double kBackgroundAlpha = 0.85;

    PercentileManager(FrameLoop& loop, Links links, std::vector<PanelVideo> videos,
                      QObject* parent = nullptr);
    ~PercentileManager() override;

    // Splits a text at the marker and hands each piece on; a piece that is no document is logged and skipped.
    // True when any piece was shown.
    bool openText(const QString& text, const QUrl& sprite, const RenderedText::Entry& entry = {});
    bool openText(const QString& text, const QUrl& sprite, const RenderedText::Entry& entry,
                  bool isLockPanelActive);
    // Opens with one document, or adds its bars to the open panel; false when it is no document.
    bool SetActive(bool value, const QString& jsonData, const QUrl& sprite);
    bool SetActive(bool value, const QString& jsonData, const QUrl& sprite,
                   const RenderedText::Entry& renderedText);
    // An inbox entry that may be locked: an unread one of a locked mode waits behind the lock panel, and
    // closing it then shows no advert.
    bool SetActive(bool value, const QString& jsonData, const QUrl& sprite,
                   const RenderedText::Entry& renderedText, bool isLockPanelActive);
    // The close button; true shows the bars of the last opening again.
    Q_INVOKABLE void SetActive(bool value);
    void SetBackgroundImage(bool isActive, const QUrl& sprite);

    // A bar's label: its header with the share, as "Aşk %72".
    static QString headerText(const QString& content, double value);
    static QString colorOf(const QString& name);

    bool isOpen() const { return m_open; }
    QString header() const { return m_header; }
    QUrl contentImage() const { return m_contentImage; }
    QString introClip() const { return m_panelVideo ? m_panelVideo->clip : QString(); }
    int introExit() const { return m_introExit; }
    QUrl backgroundImage() const { return m_backgroundShown ? m_backgroundImage : QUrl(); }
    double backgroundAlpha() const { return m_backgroundAlpha; }
    double videoLength() const { return m_videoLength; }
    const std::vector<Bar>& percentileBars() const { return m_bars; }
    const QString& mod() const { return m_mod; }
    const RenderedText::Entry& renderedText() const { return m_renderedText; }
    bool fromInbox() const { return m_renderedText != nullptr; }
    bool locked() const { return m_locked; }
    bool infoLogoShown() const { return m_infoLogoShown; }

    // An interstitial advert when the panel closes; the inbox clears it whenever it opens an entry.
    bool showAdOnClose = false;
    QVariantList barsForView() const;

signals:
    void openChanged();
    void barsChanged();
    void introChanged();
    void backgroundChanged();
    void lockChanged();

private:
    bool openWithText(const QString& jsonData, const QUrl& sprite, const RenderedText::Entry& renderedText);
    bool InitiliazeBars(const QString& jsonData, const QUrl& sprite);
    bool addBars(const QString& jsonData);
    void close();
    void setLocked(bool locked);
    Routine fillBar(size_t index);
    void noticeFill();

    FrameLoop& m_loop;
    Links m_links;
    const std::vector<PanelVideo> m_panelVideos;
    bool m_open = false;
    QString m_header;
    QUrl m_contentImage;
    std::vector<Bar> m_bars;
    const PanelVideo* m_panelVideo = nullptr;
    double m_videoLength = 0;
    int m_introExit = 0;
    QString m_mod;
    RenderedText::Entry m_renderedText;
    QUrl m_backgroundImage;
    bool m_backgroundShown = false;
    double m_backgroundAlpha = 0;
    bool m_locked = false;
    bool m_infoLogoShown = true;

    RoutineSlot m_intro;
    RoutineSlot m_background;
    RoutineGroup m_fills;
    RoutineSlot m_fillNotice;
};

} // namespace lurova
