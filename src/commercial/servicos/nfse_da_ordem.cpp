#include "commercial/servicos/nfse_da_ordem.h"

#include "base/arquivos.h"
#include "base/erro.h"
#include "base/texto.h"
#include "data/client_dataset.h"
#include "data/saving.h"
#include "data/transaction.h"
#include "dfe/nfse/componente.h"

#include <QDir>

namespace velvora {
namespace {

constexpr char ondeSeConfigura[] =
    "Em Utilitarios > Geral > Configuração, aba \"Config. Geral\" > \"NFSe\": escolha a \"Cidade\" do prestador em "
    "\"Emitente\", indique em \"Certificado e arquivos\" a pasta \"Arquivos INI:\" que tem o arquivo das cidades e o "
    "do provedor dela, e clique em \"Salvar Configurações\".";

bool MesmoTexto(const QString& a, const QString& b)
{
    return a.isEmpty() || b.isEmpty() || a == b;
}

/// The read note is an NFS-e, not an RPS or a request that holds one, and the one of that RPS, of the same provider
/// of the service.
bool EDoRps(const nfse::TNFSe& lida, const nfse::TNFSe& rps)
{
    const QString prestador = SomenteNumeros(lida.PrestadorServico.IdentificacaoPrestador.Cnpj);
    return !lida.Numero.trimmed().isEmpty() && lida.IdentificacaoRps.Numero == rps.IdentificacaoRps.Numero &&
           MesmoTexto(lida.IdentificacaoRps.Serie, rps.IdentificacaoRps.Serie) &&
           MesmoTexto(prestador, SomenteNumeros(rps.Prestador.Cnpj));
}

/// The component names a note's file by the note's own number, which the order does not know, in the folder of the
/// month of the answer or of the note's issue: the month of sending, or the next when it went out at a month's end.
std::optional<QString> ArquivoDaNota(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps, const QDateTime& envio)
{
    const QString cnpj = SomenteNumeros(rps.Prestador.Cnpj);
    QStringList pastas;
    for (const QDate dia : {envio.date(), envio.date().addDays(1)}) {
        if (const QString pasta = nfse::GetPathNFSe(componente, cnpj, dia); !pastas.contains(pasta))
            pastas << pasta;
    }
    // Only a file that holds the RPS's number as some element's text can be its note, which spares reading the rest.
    const QByteArray numero = '>' + rps.IdentificacaoRps.Numero.toUtf8() + "</";
    nfse::TNotasFiscais& notas = componente.NotasFiscais;
    for (const QString& pasta : pastas) {
        for (const QFileInfo& arquivo : QDir(pasta).entryInfoList({"*-nfse.xml"}, QDir::Files, QDir::Name)) {
            if (!LerArquivo(arquivo.filePath()).contains(numero))
                continue;
            notas.Clear();
            if (notas.LoadFromFile(arquivo.filePath()) && EDoRps(notas[0].NFSe, rps))
                return arquivo.filePath();
        }
    }
    notas.Clear();
    return std::nullopt;
}

/// Answers nothing when the provider answered without the note.
std::optional<QString> ConsultaNotaDoRps(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps)
{
    nfse::TNotasFiscais& notas = componente.NotasFiscais;
    notas.Clear();
    notas.Add().NFSe = rps;
    nfse::TNFSeConsultarNFSeRPS& consulta = componente.WebServices.ConsNfseRps;
    consulta.NumeroRps = rps.IdentificacaoRps.Numero;
    consulta.Serie = rps.IdentificacaoRps.Serie;
    consulta.Tipo = QString(nfse::ParaCodigo(rps.IdentificacaoRps.Tipo));
    try {
        // A negative answer is the provider's word that it has no such note; only a failure to ask or to read throws.
        if (!consulta.Executar() || !notas[0].Confirmada)
            return std::nullopt;
    } catch (const Erro& erro) {
        throw Recusa(QString("O RPS %1 desta OS já foi enviado, e não se sabe se o provedor emitiu a NFS-e dele: a "
                             "consulta falhou (%2). Tente de novo mais tarde; enquanto isso não se souber, nenhum "
                             "RPS desta OS é enviado.")
                         .arg(rps.IdentificacaoRps.Numero, erro.Mensagem().trimmed()));
    }
    const QString& arquivo = notas[0].NomeArq;
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        throw Recusa(QString("O provedor emitiu a NFS-e do RPS %1, mas ela não foi salva em arquivo: ative \"Salvar "
                             "Arquivos de Envio e Resposta\" na configuração da NFS-e e emita a NFS-e da OS de novo.")
                         .arg(rps.IdentificacaoRps.Numero));
    return arquivo;
}

} // namespace

std::optional<RpsEnviado> RpsSemNota(Connection& db, int idOrdem)
{
    const Row ordem = db.SelectRow("select rps_nfse, rps_pedido_nfse, envio_rps_nfse from ord_servico where id = :id",
                                   {{"id", idOrdem}});
    if (!ordem.Exists() || ordem["RPS_NFSE"].IsBlank())
        return std::nullopt;
    return RpsEnviado{ordem["RPS_NFSE"].Text(), ordem["RPS_PEDIDO_NFSE"].Int(), ordem["ENVIO_RPS_NFSE"].DateTime()};
}

void GuardaRpsEnviado(Connection& db, int idOrdem, const RpsEnviado& rps)
{
    if (db.InTransaction())
        throw Erro("O RPS de uma NFS-e precisa ser gravado em uma transação só dele, antes de ser enviado.");
    Transaction transacao(db);
    const int gravadas =
        db.Update("ord_servico", {{"ID", idOrdem}},
                  {{"RPS_NFSE", rps.Numero}, {"RPS_PEDIDO_NFSE", rps.Pedido}, {"ENVIO_RPS_NFSE", rps.Envio}});
    if (gravadas == 0)
        throw Recusa("É necessário confirmar a OS antes de emitir a NFS-e.");
    transacao.Commit();
}

void GuardaChaveDaNota(ClientDataSet& ordem, const QString& chave)
{
    Connection& db = ordem.Db();
    Transaction transacao(db);
    ordem.Edit();
    ordem.Set("CHAVE_NFSE", chave);
    const int id = ordem["ID"].Int();
    GravaDados(ordem);
    // Written apart from the dataset, which need not know of the RPS.
    db.Update("ord_servico", {{"ID", id}},
              {{"RPS_NFSE", Value()}, {"RPS_PEDIDO_NFSE", Value()}, {"ENVIO_RPS_NFSE", Value()}});
    transacao.Commit();
}

void ExigeProvedorDeNFSe(const nfse::TVEVaNFSe& componente)
{
    const nfse::TGeralConfNFSe& geral = componente.Configuracoes.Geral;
    if (geral.CodigoMunicipio() == 0)
        throw Recusa(QString("A NFS-e não está configurada: falta a cidade do prestador. ") + ondeSeConfigura);
    if (geral.Provedor() == nfse::proNenhum)
        throw Recusa(QString("A NFS-e não está configurada: a cidade %1 não tem provedor de NFS-e nos arquivos INI. ")
                         .arg(geral.CodigoMunicipio()) +
                     ondeSeConfigura);
}

std::optional<QString> ProcuraNotaDoRps(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps, const QDateTime& envio)
{
    if (std::optional<QString> arquivo = ArquivoDaNota(componente, rps, envio))
        return arquivo;
    return ConsultaNotaDoRps(componente, rps);
}

} // namespace velvora
