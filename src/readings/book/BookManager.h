// The book of the reading mode "tefeul": the persona's message printed on the two pages of a book. The book
// opens and turns to its first page by itself after 0.7 s; a swipe turns a page, a tap moves the camera to
// the next of its two zoom points and back, and a control closes the book. The chat waits while the book is
// open; the book hands no mode back.
#pragma once

#include "platform/Routine.h"
#include "readings/book/BookController.h"
#include "readings/panels/PanelSession.h"

#include <QObject>
#include <QPointF>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class BookManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool exit READ exit NOTIFY shownChanged)
    Q_PROPERTY(lurova::BookController* bookController READ bookController CONSTANT)
    Q_PROPERTY(QString firstPageText READ firstPageText NOTIFY textsChanged)
    Q_PROPERTY(QString secondPageText READ secondPageText NOTIFY textsChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pageChanged)
    Q_PROPERTY(int shownPage READ shownPage NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVector3D camera READ camera NOTIFY cameraChanged)
    Q_PROPERTY(bool secondPreviousButton READ secondPreviousButton NOTIFY cameraChanged)
    Q_PROPERTY(int currentView READ currentView NOTIFY viewChanged)

public:
    enum View { Book = 0, Notepad = 1 };
    Q_ENUM(View)

    // The camera's three places: where it looks at the whole book, and the two zoom points. z is its
    // distance.
    static constexpr QVector3D kDefaultPosition{0, 0, 10};
    static constexpr QVector3D cameraZoomFirstPoint{-1.6f, 0.4f, 6};
    static constexpr QVector3D cameraZoomSecondPoint{1.6f, -0.6f, 4.5f};
    static constexpr double kFirstPageDelay = 0.7;
    static constexpr double kCloseDelay = 0.5;
    // The opening spread and the spread that carries the message.
    static constexpr int kPages = 2;

    BookManager(FrameLoop& loop, PanelChat chat, QObject* parent = nullptr);
    ~BookManager() override;

    // The bubble of the message's last piece asks for the book once its delay is over.
    void OpenTefeulBook(const QString& text1, const QString& text2);
    void OpenPanel(const QString& text1, const QString& text2);
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void PreviousPage();
    // Drags in canvas units.
    Q_INVOKABLE void BeginDrag(double x, double y);
    Q_INVOKABLE void EndDrag(double x, double y);
    Q_INVOKABLE void ZoomFirstPage();
    Q_INVOKABLE void SetView(int view);
    Q_INVOKABLE void SetBook(bool value) { SetView(value ? Book : Notepad); }
    void UpdatePage();
    void UpdatePageDelayed();

    bool shown() const { return m_shown; }
    bool exit() const { return m_exit; }
    BookController* bookController() { return &m_controller; }
    QString firstPageText() const { return m_first; }
    QString secondPageText() const { return m_second; }
    int currentPage() const { return m_currentPage; }
    // The page object on show, which follows `currentPage` at the end of the frame.
    int shownPage() const { return m_shownPage; }
    int pageCount() const { return kPages; }
    QVector3D camera() const { return m_camera; }
    bool secondPreviousButton() const { return m_secondPrevious; }
    int currentView() const { return m_view; }
    bool zoomClickIsActive() const { return m_zoomClickIsActive; }

    double cameraAnimationDuration = 0.6;

signals:
    void shownChanged();
    void textsChanged();
    void pageChanged();
    void cameraChanged();
    void viewChanged();

private:
    void frame();
    void moveCamera(QVector3D to);
    Routine changeFirstPage();
    Routine closeLater();
    Routine updateLater();

    FrameLoop& m_loop;
    PanelSession m_session;
    BookController m_controller;
    QMetaObject::Connection m_tick;

    bool m_shown = false;
    bool m_exit = false;
    QString m_first;
    QString m_second;
    int m_currentPage = 0;
    int m_shownPage = 0;
    int m_view = Book;
    QVector3D m_camera = kDefaultPosition;
    QVector3D m_cameraFrom = kDefaultPosition;
    QVector3D m_cameraTo = kDefaultPosition;
    double m_cameraStart = 0;
    bool m_zoomClickIsActive = true;
    bool m_secondPrevious = false;
    QPointF m_dragFirstPos;

    RoutineSlot m_changeFirsPage;
    RoutineSlot m_closing;
    RoutineSlot m_update;
};

} // namespace lurova
