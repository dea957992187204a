/*
 * Provides what the document components share: error reporting through the log handler, folders
 * built from the settings, file writing, the lookup of service addresses and mail. Relative
 * locations start at the program's folder in Externo. Settings are read through Comuns at each
 * use, and a file in the operator's folder takes the place of the resource shipped with the
 * program. Failures in writing go through GerarException, so whether they throw depends on
 * OnGerarLog.
 */
#include "dfe/dfe.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "base/texto.h"

#include <QDir>

namespace velvora::dfe {
namespace {

/// Each library's resources lie in a folder named after it.
QString ProcurarRecurso(const QString& nome)
{
    // The first library folder that has the file wins; an empty result means that none does.
    for (const QFileInfo& biblioteca : QDir(":/").entryInfoList(QDir::Dirs)) {
        const QString caminho = biblioteca.filePath() + '/' + nome;
        if (QFile::exists(caminho))
            return caminho;
    }
    return {};
}

} // namespace

// SSL is built from Comuns and Externo, so it must stay declared after both in the class.
TVEVaDFe::TVEVaDFe(Entorno entorno, ConfiguracoesComuns configuracoes)
    : Externo(std::move(entorno)), Comuns(configuracoes), SSL(Comuns.Certificados, Comuns.WebServices, Externo)
{
}

bool TVEVaDFe::FazerLog(const QString& Msg) const
{
    // An empty message never reaches the handler and counts as not taken, as does a missing
    // handler.
    return OnGerarLog && !Msg.isEmpty() && OnGerarLog(Msg);
}

namespace {

/// A service without a text of its own gives the cause alone, not after an empty line.
QString TextoDoErro(const QString& Msg, const std::exception* causa)
{
    return !causa ? Msg : Msg.isEmpty() ? MensagemDe(*causa) : Msg + "\r\n" + MensagemDe(*causa);
}

} // namespace

void TVEVaDFe::GerarException(const QString& Msg, const std::exception* causa) const
{
    const QString texto = TextoDoErro(Msg, causa);
    // The prefix goes only to the log; the exception carries the bare text. When the handler takes
    // the message this returns normally, so callers need a path for going on after the error.
    if (!FazerLog("ERRO: " + texto))
        throw EVEVaDFeErro(texto);
}

void TVEVaDFe::Recusar(const QString& Msg, const std::exception* causa) const
{
    const QString texto = TextoDoErro(Msg, causa);
    if (!FazerLog("ERRO: " + texto))
        throw EVEVaDFeErro(texto);
    // Reached when the handler took the message. The separate type lets a catcher know that the
    // refusal is already logged.
    throw ERecusaRegistrada(texto);
}

QString TVEVaDFe::Pasta(const QString& configurada, const QString& padrao) const
{
    const QString pasta = configurada.trimmed().isEmpty() ? padrao : configurada.trimmed();
    // cleanPath drops a trailing separator, so the one added here does not double one that was
    // configured.
    return QDir::cleanPath(JuntarCaminho(Externo.pasta, pasta)) + '/';
}

QString TVEVaDFe::PathSalvar() const
{
    return Pasta(Comuns.Arquivos.PathSalvar, "Docs");
}

QString TVEVaDFe::PathSchemas() const
{
    return Pasta(Comuns.Arquivos.PathSchemas, "Schemas");
}

// Levels are added in a fixed order: CNPJ, model, month, literal. With all the switches on, a CT-e
// event of May 2024 goes to base/CNPJ/CTe/202405/Evento.
QString TVEVaDFe::GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ, QDate Data)
{
    const TArquivosConf& conf = Comuns.Arquivos;
    // The final separator is cut because `descer` puts one before each name. An empty name adds no
    // level.
    QString pasta = Pasta(APath, PathSalvar()).chopped(1);
    const auto descer = [&](const QString& nome) { pasta += nome.isEmpty() ? "" : '/' + nome; };

    // Judged before the CNPJ is added, whose digits may happen to spell the month.
    const QString mes = FormatarData(Data.isValid() ? Data : Externo.relogio.DataAtual(), u"yyyymm");
    // A configured folder that already holds the month, such as Docs/202405, gets no second level
    // for it.
    const bool jaTemOMes = pasta.contains(mes);

    // A CNPJ without digits falls back to the one in the certificate.
    if (conf.SepararPorCNPJ)
        descer(SomenteNumeros(CNPJ).isEmpty() ? SSL.GetCertCNPJ() : SomenteNumeros(CNPJ));
    if (conf.SepararPorModelo)
        descer(GetNomeModeloDFe());
    if (conf.SepararPorMes && !jaTemOMes)
        descer(mes);
    // Avoids Evento/Evento when the configured folder already ends in the literal.
    if (conf.AdicionarLiteral && !pasta.endsWith(ALiteral))
        descer(ALiteral);
    return CriarPasta(pasta);
}

bool TVEVaDFe::Gravar(const QString& NomeArquivo, const QByteArray& ConteudoXML, const QString& aPath) const
{
    // A text is copied only where it holds the marker: a replace that finds nothing still copies a shared text, and
    // the declaration put before it copies it once more, which an answer of some MB feels.
    constexpr char marca[] = "<-><->";
    return GravarTexto(
        NomeArquivo,
        ComDeclaracaoUtf8(ConteudoXML.contains(marca) ? QByteArray(ConteudoXML).replace(marca, "") : ConteudoXML),
        aPath);
}

bool TVEVaDFe::GravarTexto(const QString& NomeArquivo, const QByteArray& conteudo, const QString& aPath) const
{
    // The missing name is thrown inside the try on purpose of sharing one route: like a disk
    // error, it reaches GerarException as the cause of "Erro ao salvar.".
    try {
        const QString nome = QFileInfo(NomeArquivo).fileName();
        if (nome.trimmed().isEmpty())
            throw EVEVaDFeErro("Nome de arquivo não informado");
        // A folder within NomeArquivo wins over `aPath`, which is used only for a bare file name.
        const QString pasta = nome != NomeArquivo ? QFileInfo(NomeArquivo).path() : Pasta(aPath, PathSalvar());
        GravarArquivo(JuntarCaminho(CriarPasta(pasta), nome), conteudo);
        return true;
    } catch (const std::exception& erro) {
        GerarException("Erro ao salvar.", &erro);
        // Reached only when the log handler took the error; otherwise GerarException has thrown.
        return false;
    }
}

ArquivoSchema TVEVaDFe::AchaArquivoSchema(const QString& NomeSchema, double Versao) const
{
    return ProcurarSchema(PathSchemas(), NomeSchema, Versao);
}

QString TVEVaDFe::ArquivoSchemaDoServico(const QString& NomeServico, double Versao) const
{
    // The empty name is caught here, so no schema search is made for a service without one.
    const QString schema = NomeServicoToNomeSchema(NomeServico);
    return schema.isEmpty() ? QString() : AchaArquivoSchema(schema, Versao).Caminho;
}

QString TVEVaDFe::GetPathDoEvento(const QString& APath, TdfeTpEvento tipo, const QString& CNPJ, QDate Data)
{
    const QString pasta = GetPath(APath, "Evento", CNPJ, Data);
    // GetPath has already ended the folder in "Evento" when the switch is on, so the kind of event
    // becomes a level below it.
    return Comuns.Arquivos.AdicionarLiteral ? CriarPasta(JuntarCaminho(pasta, TpEventoToDescStr(tipo))) : pasta;
}

QString TVEVaDFe::LerParamsIni() const
{
    const QString configurado = Comuns.Arquivos.IniServicos.trimmed();
    const QString doOperador =
        JuntarCaminho(Externo.pasta, configurado.isEmpty() ? Comuns.WebServices.ResourceName + ".ini" : configurado);
    // The operator's file replaces the program's table as a whole; the two are not merged.
    return QFile::exists(doOperador) ? Ini::LerTexto(doOperador) : TabelaDoPrograma();
}

QString TVEVaDFe::TabelaDoPrograma() const
{
    const QString caminho = ProcurarRecurso(Comuns.WebServices.ResourceName + ".ini");
    return caminho.isEmpty() ? QString() : Ini::LerTexto(caminho);
}

QString TVEVaDFe::LerArquivoDoPrograma(const QString& nome) const
{
    const QString doOperador = JuntarCaminho(Externo.pasta, nome);
    // The same precedence as for the service table: the operator's copy first, then the resource.
    const QString caminho = QFile::exists(doOperador) ? doOperador : ProcurarRecurso(nome);
    return caminho.isEmpty() ? QString() : Ini::LerTexto(caminho);
}

EnderecoDeServico TVEVaDFe::LerServicoDeParams(const ConsultaDeServico& consulta)
{
    // The file is read at each call, so that an address the operator has just filled in counts at once.
    const TWebServicesConf& conf = Comuns.WebServices;
    const Ini tabela = Ini::DeTexto(conf.Params.isEmpty() ? LerParamsIni() : conf.Params);
    EnderecoDeServico endereco = ProcurarServico(tabela, conf.ResourceName, consulta);

    if (const QString schema = NomeServicoToNomeSchema(consulta.NomeServico); !schema.isEmpty()) {
        // The version found with the schema replaces the table's only when it is above zero;
        // without a schema file the table's version stands.
        if (const double versao = AchaArquivoSchema(schema, endereco.Versao).Versao; versao > 0)
            endereco.Versao = versao;
    }
    return endereco;
}

QString TVEVaDFe::NomeServicoToNomeSchema(const QString&) const
{
    // With this default, LerServicoDeParams leaves the table's version as it is, until a family
    // overrides it.
    return {};
}

void TVEVaDFe::EnviarEmail(const net::Email& email)
{
    // Thrown directly and not through GerarException, so the log handler cannot suppress it.
    if (!MAIL)
        throw EVEVaDFeErro("Componente VEVaMail não associado");
    MAIL->Send(email);
}

} // namespace velvora::dfe
