#include "data/firebird/services.h"

#include "data/firebird/status.h"

#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>

namespace velvora::firebird {

namespace {

// The parameters of a service's attachment or of a request: a tag, then a length or a number.
class Parameters {
public:
    explicit Parameters(QByteArray start) : bytes(std::move(start)) {}

    Parameters& Short(char tag, const QByteArray& text)
    {
        bytes.append(tag).append(static_cast<char>(text.size())).append(text);
        return *this;
    }

    Parameters& Long(char tag, const QByteArray& text)
    {
        char length[2];
        qToLittleEndian(quint16(text.size()), length);
        bytes.append(tag).append(length, 2).append(text);
        return *this;
    }

    Parameters& Flag(char tag)
    {
        bytes.append(tag);
        return *this;
    }

    Parameters& Number(char tag, quint32 value)
    {
        char number[4];
        qToLittleEndian(value, number);
        bytes.append(tag).append(number, 4);
        return *this;
    }

    QByteArray bytes;
};

class Service {
public:
    explicit Service(const ConnectionSettings& settings)
    {
        Parameters attach(QByteArray{char(isc_spb_version), char(isc_spb_current_version)});
        attach.Short(isc_spb_user_name, settings.user.toUtf8());
        if (!settings.password.isEmpty())
            attach.Short(isc_spb_password, settings.password.toUtf8());
        if (!settings.IsRemote())
            attach.Short(isc_spb_config, "Providers=Engine12");
        const QByteArray manager = settings.IsRemote() ? settings.path.section(':', 0, 0).toUtf8() + ":service_mgr"
                                                       : QByteArray("service_mgr");
        Status status;
        isc_service_attach(status, 0, manager.constData(), &handle_, static_cast<unsigned short>(attach.bytes.size()),
                           attach.bytes.constData());
        status.Check();
    }
    ~Service() { isc_service_detach(Status(), &handle_); }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Starts the request and reads what the service writes, a line at a time, until it ends, and answers the lines;
    // its failure is thrown.
    QStringList Run(const Parameters& request)
    {
        QStringList& lines = lines_;
        lines.clear();
        Status status;
        isc_service_start(status, &handle_, nullptr, static_cast<unsigned short>(request.bytes.size()),
                          request.bytes.constData());
        status.Check();
        const char wanted[] = {isc_info_svc_line};
        char answer[1024];
        for (;;) {
            isc_service_query(status, &handle_, nullptr, 0, nullptr, sizeof wanted, wanted, sizeof answer, answer);
            status.Check();
            const quint16 length = answer[0] == isc_info_svc_line ? qFromLittleEndian<quint16>(answer + 1) : 0;
            if (length == 0)
                return lines;
            lines << QString::fromUtf8(answer + 3, std::min<qsizetype>(length, sizeof answer - 3));
        }
    }

    // What the last request wrote before it ended or failed.
    const QStringList& Lines() const { return lines_; }

private:
    isc_svc_handle handle_ = 0;
    QStringList lines_;
};

QByteArray FileName(const ConnectionSettings& settings, const QString& path)
{
    return (settings.IsRemote() ? path.section(':', 1) : path).toUtf8();
}

} // namespace

void CopyThroughBackup(const ConnectionSettings& database, const QString& backup, const QString& copy)
{
    Service service(database);
    try {
        service.Run(Parameters(QByteArray(1, isc_action_svc_backup))
                        .Long(isc_spb_dbname, FileName(database, database.path))
                        .Long(isc_spb_bkp_file, backup.toUtf8())
                        .Number(isc_spb_options, isc_spb_bkp_no_garbage_collect)
                        .Flag(isc_spb_verbose));
    } catch (const DatabaseError& error) {
        // The backup tells each table as it begins to write its rows: the last one told is the one that it could not
        // read, and the engine's words name the page.
        UnreadableTable unreadable(error);
        static const QRegularExpression table("writing data for table (\\S+)");
        for (const QString& line : service.Lines())
            if (const QRegularExpressionMatch match = table.match(line); match.hasMatch())
                unreadable.table = match.captured(1);
        static const QRegularExpression page("\\bpage (\\d+)");
        if (const QRegularExpressionMatch match = page.match(error.Engine()); match.hasMatch())
            unreadable.page = match.captured(1).toLongLong();
        if (unreadable.table.isEmpty())
            throw;
        throw unreadable;
    }
    service.Run(Parameters(QByteArray(1, isc_action_svc_restore))
                    .Long(isc_spb_bkp_file, backup.toUtf8())
                    .Long(isc_spb_dbname, copy.toUtf8())
                    .Number(isc_spb_options, isc_spb_res_create)
                    .Flag(isc_spb_verbose));
}

QStringList ValidationErrors(const ConnectionSettings& database)
{
    Service service(database);
    QStringList lines;
    try {
        lines = service.Run(
            Parameters(QByteArray(1, isc_action_svc_repair))
                .Long(isc_spb_dbname, FileName(database, database.path))
                .Number(isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_check_db | isc_spb_rpr_full));
    } catch (const DatabaseError& error) {
        // The service may end as a failure that brings its summary.
        if (!error.Engine().contains("Summary of validation"))
            throw;
        lines = service.Lines() + error.Engine().split('\n');
    }
    // A file without errors makes no summary, nor any other line.
    if (std::ranges::none_of(lines, [](const QString& line) { return line.contains("Summary of validation"); }))
        return {};
    for (QString& line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines;
}

std::vector<DamagedTable> DamagedTables(const ConnectionSettings& database)
{
    Service service(database);
    const QStringList lines = service.Run(
        Parameters(QByteArray(1, isc_action_svc_validate)).Long(isc_spb_dbname, FileName(database, database.path)));
    // Each table is told on a line of its own, and each error that it has on a line after it.
    static const QRegularExpression relation("Relation \\d+ \\((\\S+)\\)");
    static const QRegularExpression error("Error: (.*)$");
    std::vector<DamagedTable> damaged;
    QString table;
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch match = relation.match(line); match.hasMatch()) {
            table = match.captured(1);
        } else if (const QRegularExpressionMatch found = error.match(line.trimmed()); found.hasMatch()) {
            if (damaged.empty() || damaged.back().name != table)
                damaged.push_back({table, {}});
            damaged.back().errors << found.captured(1).trimmed();
        }
    }
    return damaged;
}

} // namespace velvora::firebird
