#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// Reads the text on the clipboard without waiting on the program that holds
// it: the event loop goes on while the holder answers, and a holder that
// does not answer in time, or stalls halfway, is given up. Only a short text
// is read: a longer one is refused as soon as its length shows, so that a
// clipboard of any size costs no more memory than a paste of an amount. Each
// window system's way of asking is a Request, made by the platform layer.
class ClipboardReader : public QObject {
    Q_OBJECT

public:
    // The longest a read may take in all, however many formats it asks for:
    // short of a second, so that the keys typed after a paste that is given
    // up take effect within one.
    static constexpr int timelimitms = 900;
    // The longest text, in bytes, a read takes: far more than any amount
    // with blanks and a currency, far less than anything that could hurt.
    static constexpr int sizelimit = 4096;

    explicit ClipboardReader(QObject *parent = nullptr);
    ~ClipboardReader() override;

    // Starts a read, unless one is under way: that one goes on and no other
    // starts. Its end comes as arrived or as nothing, from the event loop.
    void read();
    bool reading() const { return reading_; }

    // The way the text is asked for on one window system.
    class Request;

signals:
    void arrived(const QString &text);
    // No text: a clipboard without text or without a holder, or no answer
    // in time.
    void nothing();

private:
    void finish(const QString *text);

    std::unique_ptr<Request> request_;
    QTimer deadline_;
    bool reading_ = false;
    unsigned generation_ = 0;
};
