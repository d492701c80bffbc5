#pragma once

// Headless Chromium driven through chromedriver's WebDriver protocol, as a person uses the
// pages: open an address, type into a field, press a button, read the page, download a file.

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace kdt::test {

class BrowserDriver {
public:
    BrowserDriver() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        driver_.setProgram(QStringLiteral("chromedriver"));
        driver_.setArguments({QStringLiteral("--port=%1").arg(port_)});
        driver_.start();
        if (!driver_.waitForStarted()) {
            error_ =
                QStringLiteral("chromedriver cannot be started (apt-get install chromium-driver)");
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (call("GET", QStringLiteral("/status"))
                   .value(QStringLiteral("value"))
                   .toObject()
                   .value(QStringLiteral("ready"))
                   .toBool() == false) {
            if (waited.elapsed() > 10000) {
                error_ = QStringLiteral("chromedriver did not get ready");
                return;
            }
            QThread::msleep(50);
        }
        const QJsonObject options{
            {QStringLiteral("binary"), QStringLiteral("/usr/bin/chromium")},
            {QStringLiteral("args"),
             QJsonArray{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                        QStringLiteral("--disable-gpu"), QStringLiteral("--disable-dev-shm-usage"),
                        QStringLiteral("--window-size=390,844"),
                        QStringLiteral("--user-data-dir=") + profile_.path()}}};
        const QJsonObject created = call(
            "POST", QStringLiteral("/session"),
            QJsonObject{
                {QStringLiteral("capabilities"),
                 QJsonObject{{QStringLiteral("alwaysMatch"),
                              QJsonObject{{QStringLiteral("goog:chromeOptions"), options}}}}}});
        session_ = created.value(QStringLiteral("value"))
                       .toObject()
                       .value(QStringLiteral("sessionId"))
                       .toString();
        if (session_.isEmpty()) {
            error_ = QString::fromUtf8(QJsonDocument(created).toJson());
            return;
        }
        // Downloads land in a folder of the test.
        call("POST", path(QStringLiteral("/goog/cdp/execute")),
             QJsonObject{{QStringLiteral("cmd"), QStringLiteral("Page.setDownloadBehavior")},
                         {QStringLiteral("params"),
                          QJsonObject{{QStringLiteral("behavior"), QStringLiteral("allow")},
                                      {QStringLiteral("downloadPath"), downloads_.path()}}}});
    }
    ~BrowserDriver() {
        if (!session_.isEmpty())
            call("DELETE", QStringLiteral("/session/") + session_);
        driver_.terminate();
        if (!driver_.waitForFinished(5000))
            driver_.kill();
    }
    bool ok() const { return !session_.isEmpty(); }
    QString error() const { return error_; }

    void open(const QString& url) {
        call("POST", path(QStringLiteral("/url")), QJsonObject{{QStringLiteral("url"), url}});
    }
    QString url() {
        return call("GET", path(QStringLiteral("/url"))).value(QStringLiteral("value")).toString();
    }
    QString source() {
        return call("GET", path(QStringLiteral("/source")))
            .value(QStringLiteral("value"))
            .toString();
    }
    // The text of the page as it is shown (no markup).
    QString text() { return elementText(element(QStringLiteral("body"))); }
    QString element(const QString& css) {
        const QJsonObject found =
            call("POST", path(QStringLiteral("/element")),
                 QJsonObject{{QStringLiteral("using"), QStringLiteral("css selector")},
                             {QStringLiteral("value"), css}});
        // An element's reference, or empty when there is none (an error answer names no element).
        const QJsonObject value = found.value(QStringLiteral("value")).toObject();
        if (value.isEmpty() || value.contains(QStringLiteral("error")))
            return {};
        return value.constBegin().value().toString();
    }
    QString elementText(const QString& id) {
        return call("GET", path(QStringLiteral("/element/%1/text").arg(id)))
            .value(QStringLiteral("value"))
            .toString();
    }
    void type(const QString& css, const QString& text) {
        const QString id = element(css);
        call("POST", path(QStringLiteral("/element/%1/clear").arg(id)), QJsonObject{});
        call("POST", path(QStringLiteral("/element/%1/value").arg(id)),
             QJsonObject{{QStringLiteral("text"), text}});
    }
    void click(const QString& css) {
        call("POST", path(QStringLiteral("/element/%1/click").arg(element(css))), QJsonObject{});
    }
    // Clicks a form's button and waits until the page it leads to is shown: a click may return
    // before the answer has replaced the page, and what is typed then goes to the old one.
    bool submit(const QString& css, int ms = 15000) {
        const QString before = element(QStringLiteral("body"));
        click(css);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            const QString now = element(QStringLiteral("body"));
            if (!now.isEmpty() && now != before)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // The value of a cookie the browser holds for the page's site (HttpOnly ones included).
    QString cookie(const QString& name) {
        return call("GET", path(QStringLiteral("/cookie/") + name))
            .value(QStringLiteral("value"))
            .toObject()
            .value(QStringLiteral("value"))
            .toString();
    }
    // The window's size in CSS pixels (headless: the page's viewport).
    void setWindowSize(int width, int height) {
        call("POST", path(QStringLiteral("/window/rect")),
             QJsonObject{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});
    }
    // Runs a script in the page and gives back what it returns.
    QJsonValue evaluate(const QString& script) {
        return call("POST", path(QStringLiteral("/execute/sync")),
                    QJsonObject{{QStringLiteral("script"), script},
                                {QStringLiteral("args"), QJsonArray{}}})
            .value(QStringLiteral("value"));
    }
    // Headers every following request carries (a browser set to another language).
    void setExtraHeaders(const QJsonObject& headers) {
        call("POST", path(QStringLiteral("/goog/cdp/execute")),
             QJsonObject{{QStringLiteral("cmd"), QStringLiteral("Network.enable")},
                         {QStringLiteral("params"), QJsonObject{}}});
        call("POST", path(QStringLiteral("/goog/cdp/execute")),
             QJsonObject{
                 {QStringLiteral("cmd"), QStringLiteral("Network.setExtraHTTPHeaders")},
                 {QStringLiteral("params"), QJsonObject{{QStringLiteral("headers"), headers}}}});
    }
    // A picture of the window as a PNG file; false when none came.
    bool screenshot(const QString& file) {
        const QByteArray png =
            QByteArray::fromBase64(call("GET", path(QStringLiteral("/screenshot")))
                                       .value(QStringLiteral("value"))
                                       .toString()
                                       .toLatin1());
        QFile out(file);
        return !png.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(png) == png.size();
    }
    QString downloadFolder() const { return downloads_.path(); }
    // Waits for a finished download of that name; its path, or empty.
    QString waitForDownload(const QString& name, int ms = 15000) {
        const QString file = QDir(downloads_.path()).filePath(name);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            if (QFile::exists(file) && !QFile::exists(file + QStringLiteral(".crdownload")))
                return file;
            QThread::msleep(100);
        }
        return {};
    }

    // Lays the page out as a screen of that width (and height) in CSS pixels shows it.
    void setViewport(int width, int height) {
        cdp(QStringLiteral("Emulation.setDeviceMetricsOverride"),
            QJsonObject{{QStringLiteral("width"), width},
                        {QStringLiteral("height"), height},
                        {QStringLiteral("deviceScaleFactor"), 1},
                        {QStringLiteral("mobile"), false}});
    }
    // Lays the page out as it prints ("print") or as a screen shows it ("screen").
    void setMedia(const QString& media) {
        cdp(QStringLiteral("Emulation.setEmulatedMedia"),
            QJsonObject{{QStringLiteral("media"), media}});
    }

private:
    QString path(const QString& rest) const {
        return QStringLiteral("/session/") + session_ + rest;
    }
    void cdp(const QString& command, const QJsonObject& parameters) {
        call("POST", path(QStringLiteral("/goog/cdp/execute")),
             QJsonObject{{QStringLiteral("cmd"), command}, {QStringLiteral("params"), parameters}});
    }
    QJsonObject call(const QByteArray& verb, const QString& route, const QJsonObject& body = {}) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(route)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(60000);
        QNetworkReply* reply = network_.sendCustomRequest(
            request, verb,
            verb == "POST" ? QJsonDocument(body).toJson(QJsonDocument::Compact) : QByteArray());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // Declared before driver_ and so destroyed after it: the folders are removed when the process
    // object is already gone.
    QTemporaryDir profile_;
    QTemporaryDir downloads_;
    QProcess driver_;
    QNetworkAccessManager network_;
    quint16 port_ = 0;
    QString session_;
    QString error_;
};

} // namespace kdt::test
