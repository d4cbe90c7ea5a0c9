/*
 * Carries out FTP commands one at a time: run picks the method for a task, the method prepares the
 * libcurl handle, and perform drives the transfer and turns its outcome into an error code and
 * text. connectToHost only probes the greeting over a socket of its own; the login then opens the
 * control connection that later commands reuse. During a transfer libcurl calls back for replies,
 * listing bytes, file data and progress. A callback that refuses to go on because of a limit
 * leaves its text in refusal, where perform finds it.
 */
#include "kvzftpworker.h"

#include "kvzclock.h"
#include "kvzftpfailure.h"
#include "kvzftplistparser.h"

#include <QIODevice>
#include <QTcpSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int ConnectTimeoutMs = 30000;
// The waits of the connection probe are cut into slices of this length, so a stop request is
// noticed after about a tenth of a second.
constexpr int SliceMs = 100;
// libcurl can start a data connection without asking to be woken for it, so no wait is longer.
constexpr int PollCapMs = 5;

// A line end closes an FTP command, so a name with one in it would be sent as two commands.
bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A full reply ends with the line "ddd text" that repeats the first line's code.
bool replyComplete(const QByteArray& reply)
{
    if (reply.size() < 4 || !reply.endsWith('\n'))
        return false;
    const QByteArray code = reply.left(3);
    if (reply.at(3) != '-')
        return true;
    // The search skips the closing line feed. "220-Hi\r\n220 Ready\r\n" has its last line at 8,
    // where the code and a space follow. With one line only, lastStart is 0 and the reply is still
    // open.
    const int lastStart = reply.lastIndexOf('\n', reply.size() - 2) + 1;
    return lastStart > 0 && reply.mid(lastStart, 3) == code && reply.size() > lastStart + 3 &&
           reply.at(lastStart + 3) == ' ';
}

QString replyText(const QByteArray& reply)
{
    return QString::fromUtf8(reply).trimmed().replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
} // namespace

KVZFtpWorker::Result KVZFtpWorker::aborted()
{
    return {KVZFtpClient::UnknownError, tr("Der Vorgang wurde abgebrochen.")};
}

KVZFtpWorker::KVZFtpWorker(std::shared_ptr<KVZFtpStop> stop) : stop(std::move(stop))
{
    curl = curl_easy_init();
    multi = curl_multi_init();
}

// The connection is dropped rather than closed with QUIT: a server that never answers would keep
// the thread waiting for the stall time, and the program's end waits for the thread.
KVZFtpWorker::~KVZFtpWorker()
{
    // Must come before the cleanups, which would otherwise say QUIT and wait. The shutdown ends
    // the traffic but leaves the descriptors for libcurl to close.
    for (const curl_socket_t socket : qAsConst(sockets))
        ::shutdown(socket, SHUT_RDWR);
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
}

// Each call ends in one finished signal, also when the command is refused or its kind has no
// branch here.
void KVZFtpWorker::run(const KVZFtpTask& task)
{
    Result result;
    // What the last command left in these texts would otherwise be reported as the reason for a
    // failure of this one.
    failedReply.clear();
    reply.clear();
    refusal.clear();
    stallSeconds = task.stallSeconds;
    // Nothing here clears the flag again, so after a stop each further command is answered as
    // aborted too.
    if (stop->requested.load()) {
        result = aborted();
    } else if (task.kind == KVZFtpTask::ConnectToHost) {
        result = connectToHost(task);
    } else if (task.kind == KVZFtpTask::Login) {
        result = login(task);
    } else if (!loggedIn) {
        result = {KVZFtpClient::NotConnected, tr("Es besteht keine Verbindung zum Server.")};
    } else if (hasLineBreak(task.name)) {
        // simplified() turns the line breaks into spaces, so the name fits into the message.
        result = {KVZFtpClient::UnknownError, tr("Der Name %1 ist ungültig.").arg(task.name.simplified())};
    } else {
        switch (task.kind) {
        case KVZFtpTask::List:
            result = list(task);
            break;
        case KVZFtpTask::Cd:
            result = changeDir(task);
            break;
        case KVZFtpTask::Put:
            result = put(task);
            break;
        case KVZFtpTask::Mkdir:
            // The command carries the full path, since libcurl sends quoted commands before it
            // changes folder and the kept connection may still stand in another one.
            result = quote("MKD " + task.folder.serverPath(entryPath, task.name).toUtf8(), task);
            break;
        case KVZFtpTask::Remove:
            result = quote("DELE " + task.folder.serverPath(entryPath, task.name).toUtf8(), task);
            break;
        default:
            break;
        }
    }
    emit finished(task.id, result.error, result.text);
}

KVZFtpWorker::Result KVZFtpWorker::connectToHost(const KVZFtpTask& task)
{
    // Host and port are stored before the probe, as login builds its URL from them. A login to an
    // earlier host stops counting here.
    host = task.host;
    port = task.port;
    loggedIn = false;
    if (host.isEmpty())
        return {KVZFtpClient::HostNotFound,
                KVZFtpFailure::ofConnection(QAbstractSocket::HostNotFoundError, {})};
    QTcpSocket socket;
    // A greeting without line end then fills this much and no more.
    socket.setReadBufferSize(MaxReplyBytes);
    socket.connectToHost(host, quint16(port));
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::ConnectedState && clock.elapsed() < ConnectTimeoutMs &&
           !stop->requested.load()) {
        // A slice that merely timed out lets the waiting go on; another error, such as a refused
        // connection, ends it at once.
        if (!socket.waitForConnected(SliceMs) && socket.error() != QAbstractSocket::SocketTimeoutError)
            break;
    }
    QByteArray greeting;
    bool tooLong = false;
    clock.restart();
    // Also entered when the connection failed; the state test in the loop then leaves it without a
    // wait. The LL keeps the product in 64 bits: 60 seconds become 60000 ms.
    while (clock.elapsed() < stallSeconds * 1000LL && !stop->requested.load()) {
        while (socket.canReadLine())
            greeting += socket.readLine();
        if (replyComplete(greeting))
            break;
        // Counts the lines already taken plus the bytes still waiting for a line end, so many
        // short lines and one endless line meet the same limit.
        tooLong = greeting.size() + socket.bytesAvailable() >= MaxReplyBytes;
        if (tooLong || socket.state() != QAbstractSocket::ConnectedState)
            break;
        socket.waitForReadyRead(SliceMs);
    }
    if (stop->requested.load())
        return aborted();
    if (tooLong)
        return {KVZFtpClient::ConnectionRefused, tr("Die Begrüßung des Servers ist zu lang.")};
    // Only a connection that ended without a single full line is reported as a socket error. A
    // server that sent a greeting and then hung up is judged by that greeting below.
    if (socket.state() != QAbstractSocket::ConnectedState && greeting.isEmpty()) {
        const QString text = KVZFtpFailure::ofConnection(socket.error(), socket.errorString());
        if (socket.error() == QAbstractSocket::HostNotFoundError)
            return {KVZFtpClient::HostNotFound, text};
        return {KVZFtpClient::ConnectionRefused, text};
    }
    // The probe has done its work once a greeting was read. The error texts are taken before this
    // point, as abort() resets the socket.
    socket.abort();
    if (!replyComplete(greeting))
        return {KVZFtpClient::ConnectionRefused, tr("Der Server hat sich nicht gemeldet.")};
    // A greeting such as "421 Too many users" arrives over a working connection and is still a
    // refusal, shown in the server's words.
    if (!greeting.startsWith('2'))
        return {KVZFtpClient::ConnectionRefused,
                KVZFtpFailure::withDetail(tr("Der Server lehnt die Verbindung ab."), replyText(greeting))};
    return {};
}

KVZFtpWorker::Result KVZFtpWorker::login(const KVZFtpTask& task)
{
    user = task.user;
    password = task.password;
    // An empty KVZFtpPath stands for the login folder. With NOBODY libcurl signs in and enters it
    // but transfers nothing.
    prepare(KVZFtpPath().url(host, port));
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const Result result = perform();
    loggedIn = result.error == KVZFtpClient::NoError;
    if (loggedIn) {
        char* path = nullptr;
        // The string belongs to the curl handle, so it is copied at once. If the server named no
        // folder, entryPath stays empty and serverPath builds relative paths.
        curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &path);
        entryPath = path ? QString::fromUtf8(path) : QString();
    }
    return result;
}

KVZFtpWorker::Result KVZFtpWorker::list(const KVZFtpTask& task)
{
    // The closing slash makes libcurl fetch a listing instead of a file; an empty name lists the
    // folder itself.
    prepare(task.folder.url(host, port, task.name, true));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &KVZFtpWorker::onListData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    listing.clear();
    listingScanned = 0;
    listingLines = 0;
    listingBytes = 0;
    listingToday = KVZClock::today();
    Result result = perform();
    // The last line may come without a line end, so the rest is taken after the transfer, even a
    // failed one. If that line passes the entry limit, the refusal replaces the result perform
    // gave. With a refusal already set the rest is left alone.
    if (refusal.isEmpty() && !takeListing(true))
        result = {KVZFtpClient::UnknownError, refusal};
    listing.clear();
    listingScanned = 0;
    return result;
}

KVZFtpWorker::Result KVZFtpWorker::changeDir(const KVZFtpTask& task)
{
    // Success only shows that the server lets us in. No current folder is stored, as each task
    // brings its own.
    prepare(task.folder.url(host, port));
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    return perform();
}

KVZFtpWorker::Result KVZFtpWorker::put(const KVZFtpTask& task)
{
    device = task.device;
    if (!device)
        return {KVZFtpClient::UnknownError, tr("Es ist keine Datei zum Hochladen angegeben.")};
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return {KVZFtpClient::UnknownError,
                KVZFtpFailure::ofTransfer(CURLE_READ_ERROR, device->errorString())};
    // Counts from the current position: a file of 1000 bytes already read up to 200 uploads 800. A
    // sequential device has no known size, so -1 leaves it undeclared to libcurl.
    uploadTotal = device->isSequential() ? -1 : device->size() - device->pos();
    uploadReported = -1;
    // An invalid clock lets onProgress send its first report without the 50 ms wait.
    progressClock.invalidate();
    prepare(task.folder.url(host, port, task.name));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &KVZFtpWorker::onRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    if (uploadTotal >= 0)
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(uploadTotal));
    const Result result = perform();
    // The transfer can end before onProgress has reported the full count. An empty file, for
    // example, has a total of 0 and still -1 reported, so its end is signalled here.
    if (result.error == KVZFtpClient::NoError && uploadTotal >= 0 && uploadReported < uploadTotal)
        emit progress(uploadTotal, uploadTotal);
    // onProgress reports only while a device is set, so commands after this one send no upload
    // progress.
    device = nullptr;
    return result;
}

KVZFtpWorker::Result KVZFtpWorker::quote(const QByteArray& command, const KVZFtpTask& task)
{
    prepare(task.folder.url(host, port));
    // libcurl keeps the pointer and does not copy the list, so it is freed only after the transfer
    // and after the option has been cleared.
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const Result result = perform();
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commands);
    return result;
}

void KVZFtpWorker::prepare(const QByteArray& url)
{
    // Drops the options of the previous command, such as UPLOAD or NOBODY, which would change the
    // next one. Connections survive the reset. As it also removes the callbacks, each command has
    // to pass through here before it sets its own options.
    curl_easy_reset(curl);
    errorBuffer[0] = 0;
    // libcurl copies string options, so the temporary byte arrays here may end with their
    // statement.
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Without this libcurl may use signals for timeouts, which does not work reliably outside the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeoutMs));
    // This limit covers the wait for a reply, the next two a transfer that crawls: with 60
    // seconds, less than 100 bytes per second for a minute ends it.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(stallSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, LowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(stallSeconds));
    // Sends the whole folder path in one CWD instead of one per segment.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &KVZFtpWorker::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &KVZFtpWorker::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default, and without them onProgress could not pass on a stop
    // request.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &KVZFtpWorker::onOpenSocket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &KVZFtpWorker::onCloseSocket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
}

// The transfer through the multi handle, which keeps the connection between commands.
CURLcode KVZFtpWorker::transfer()
{
    curl_multi_add_handle(multi, curl);
    int running = 1;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        long timeout = -1;
        curl_multi_timeout(multi, &timeout);
        // A timeout of -1 means libcurl has none. Both -1 and 200 become 5 ms here, while 3 stays
        // 3.
        curl_multi_poll(multi, nullptr, 0, timeout < 0 || timeout > PollCapMs ? PollCapMs : int(timeout),
                        nullptr);
    }
    // Remains the answer when the loop ended without a DONE message, for instance because
    // curl_multi_perform itself failed.
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    }
    // The handle has to leave the multi handle before the next command can add it again; the open
    // connection stays behind in multi.
    curl_multi_remove_handle(multi, curl);
    return code;
}

KVZFtpWorker::Result KVZFtpWorker::perform()
{
    const CURLcode code = transfer();
    // libcurl's verdict comes first: an error reply on the way does not matter if the transfer
    // succeeded.
    if (code == CURLE_OK)
        return {};
    // The flag is tested as well because a stop in onListData reaches us as a write error, not as
    // an abort.
    if (code == CURLE_ABORTED_BY_CALLBACK || stop->requested.load())
        return aborted();
    if (!refusal.isEmpty())
        return {KVZFtpClient::UnknownError, refusal};
    // The server's own words say more than libcurl's summary of them.
    const QString detail = failedReply.isEmpty()
                               ? QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code))
                               : replyText(failedReply);
    const QString text = KVZFtpFailure::ofTransfer(code, detail);
    // Once the server has answered with an error, the host was found and reached, so the two
    // connection codes below do not apply.
    if (!failedReply.isEmpty())
        return {KVZFtpClient::UnknownError, text};
    if (code == CURLE_COULDNT_RESOLVE_HOST)
        return {KVZFtpClient::HostNotFound, text};
    if (code == CURLE_COULDNT_CONNECT)
        return {KVZFtpClient::ConnectionRefused, text};
    return {KVZFtpClient::UnknownError, text};
}

// The search for a line end starts after the bytes already searched, so a long line costs
// no more than its length. False once the listing holds more lines than MaxListEntries.
bool KVZFtpWorker::takeListing(bool all)
{
    int start = 0;
    // With "abc" already searched and "de\nf" added, the search starts at 3, finds the end at 5
    // and takes "abcde"; "f" stays as the rest with one byte searched.
    for (int end = listing.indexOf('\n', listingScanned); end >= 0; end = listing.indexOf('\n', start)) {
        if (!takeListLine(listing.mid(start, end - start)))
            return false;
        start = end + 1;
    }
    // The taken lines are removed once per call, not one by one, which would move the rest again
    // for each line.
    listing.remove(0, start);
    listingScanned = listing.size();
    return !all || listing.isEmpty() || takeListLine(listing);
}

bool KVZFtpWorker::takeListLine(const QByteArray& line)
{
    // Counted before parsing, so lines that name no entry use up the limit too.
    if (++listingLines > MaxListEntries) {
        refusal = tr("Die Dateiliste enthält mehr als %L1 Einträge.").arg(MaxListEntries);
        return false;
    }
    KVZFtpEntry parsed;
    // Entries go out while the listing still arrives, so receivers may hold some even if the
    // command then fails.
    if (KVZFtpListParser::parseLine(QString::fromUtf8(line), &parsed, listingToday))
        emit entry(parsed);
    return true;
}

size_t KVZFtpWorker::onHeader(char* data, size_t size, size_t count, void* self)
{
    auto* worker = static_cast<KVZFtpWorker*>(self);
    // Returning less than was offered makes libcurl end the transfer; refusal tells perform why.
    if (worker->reply.size() + qint64(size * count) > MaxReplyBytes) {
        worker->refusal = tr("Die Antwort des Servers ist zu lang.");
        return 0;
    }
    worker->reply.append(data, int(size * count));
    if (replyComplete(worker->reply)) {
        // Compares the first digit as a character, so 226 and 331 pass while 450 and 550 are kept.
        // A later error reply replaces an earlier one.
        if (worker->reply.at(0) >= '4')
            worker->failedReply = worker->reply;
        worker->reply.clear();
    }
    return size * count;
}

size_t KVZFtpWorker::onListData(char* data, size_t size, size_t count, void* self)
{
    auto* worker = static_cast<KVZFtpWorker*>(self);
    // libcurl passes many pieces before it calls onProgress again
    if (worker->stop->requested.load())
        return 0;
    // The lines that end within MaxListBytes are taken, as those before the entry cap are.
    const qint64 room = MaxListBytes - worker->listingBytes;
    // With room for 10 bytes and a piece of 25, ten are appended and their full lines taken before
    // the listing is refused.
    const bool tooLarge = qint64(size * count) > room;
    const int taken = int(tooLarge ? room : qint64(size * count));
    worker->listingBytes += taken;
    worker->listing.append(data, taken);
    if (!worker->takeListing(false))
        return 0;
    if (tooLarge) {
        worker->refusal = tr("Die Dateiliste ist größer als %L1 MB.").arg(MaxListBytes / (1024 * 1024));
        return 0;
    }
    // takeListing has removed all full lines by now, so what remains is one unfinished line.
    if (worker->listing.size() > MaxReplyBytes) {
        worker->refusal = tr("Eine Zeile der Dateiliste ist zu lang.");
        return 0;
    }
    return size * count;
}

size_t KVZFtpWorker::onRead(char* data, size_t size, size_t count, void* self)
{
    auto* worker = static_cast<KVZFtpWorker*>(self);
    // Held during the read, so a client that sets the flag under this lock knows that no read is
    // running and none will follow.
    std::lock_guard<std::mutex> lock(worker->stop->deviceLock);
    if (worker->stop->requested.load())
        return CURL_READFUNC_ABORT;
    const qint64 read = worker->device->read(data, qint64(size * count));
    // libcurl takes 0 as the end of the upload, so a read error must not look like it.
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

int KVZFtpWorker::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* worker = static_cast<KVZFtpWorker*>(self);
    // A value other than 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    if (worker->stop->requested.load())
        return 1;
    // progress at most every 50 ms, and always the end
    const qint64 total = worker->uploadTotal >= 0 ? worker->uploadTotal : qint64(ulTotal);
    // Also called for commands without an upload, which have no device. Of a total of 1000, a
    // count of 400 waits if the last report is 20 ms old, while 1000 goes out at once.
    if (worker->device && ulNow != worker->uploadReported && (ulNow > 0 || ulTotal > 0) &&
        (ulNow == total || !worker->progressClock.isValid() || worker->progressClock.elapsed() >= 50)) {
        worker->uploadReported = ulNow;
        worker->progressClock.start();
        emit worker->progress(ulNow, total);
    }
    return 0;
}

curl_socket_t KVZFtpWorker::onOpenSocket(void* self, curlsocktype, curl_sockaddr* address)
{
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    // Noted for the destructor, which has to reach the connections libcurl keeps open between
    // commands.
    if (socket != CURL_SOCKET_BAD)
        static_cast<KVZFtpWorker*>(self)->sockets.insert(socket);
    return socket;
}

int KVZFtpWorker::onCloseSocket(void* self, curl_socket_t socket)
{
    // Once closed, the number can be given to another file, which the destructor must not shut
    // down.
    static_cast<KVZFtpWorker*>(self)->sockets.remove(socket);
    return ::close(socket);
}
