#include "commercial/servicos/nfse_da_ordem.h"

#include "base/arquivos.h"
#include "base/erro.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/servicos/nota_de_servico.h"
#include "data/client_dataset.h"
#include "data/connection.h"
#include "data/database_error.h"
#include "data/saving.h"
#include "data/transaction.h"
#include "dfe/nfse/componente.h"

#include <QDir>

namespace velvora {
namespace {

constexpr char paginaDaNFSe[] = "Utilitarios > Geral > Configuração, aba \"Config. Geral\" > \"NFSe\"";

QString OndeSeConfigura()
{
    return QString("Em %1: escolha a \"Cidade\" do prestador em \"Emitente\", indique em \"Certificado e arquivos\" a "
                   "pasta \"Arquivos INI:\" que tem o arquivo das cidades e o do provedor dela, e clique em \"Salvar "
                   "Configurações\".")
        .arg(paginaDaNFSe);
}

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

/// The order of the company of `dono`'s order that keeps the note of key `chave`; none for an empty key.
std::optional<int> OrdemDaChave(Connection& db, const QString& chave, const DonoDaNota& dono)
{
    if (chave.isEmpty())
        return std::nullopt;
    const Row dona = db.SelectRow("select dona.id from ord_servico esta join ord_servico dona on dona.idempresa = "
                                  "esta.idempresa where esta.id = :id and dona.chave_nfse = :chave "
                                  "order by case when dona.id = esta.id then 0 else 1 end",
                                  {{"id", dono.IdOrdem}, {"chave", chave}});
    return dona.Exists() ? std::optional(dona["ID"].Int()) : std::nullopt;
}

/// The order of the company of `idOrdem`, other than it, that keeps RPS `numero`.
std::optional<int> OutraOrdemDoRps(Connection& db, int idOrdem, const QString& numero)
{
    const Row outra = db.SelectRow("select outra.id from ord_servico esta "
                                   "join ord_servico outra on outra.idempresa = esta.idempresa "
                                   "where esta.id = :id and outra.id <> esta.id and outra.rps_nfse = :rps "
                                   "order by outra.id",
                                   {{"id", idOrdem}, {"rps", numero}});
    return outra.Exists() ? std::optional(outra["ID"].Int()) : std::nullopt;
}

/// The note read from `arquivo`, found for the RPS that `dono`'s order sent: the order's, since its RPS made it,
/// unless another order keeps it. Where another order keeps the same RPS number too (a database that lacks the
/// unique index of RPS numbers), either may have made it, and it is the order's when it is for its customer and
/// amount.
NotaDoRps Achada(Connection& db, const QString& arquivo, const nfse::TNFSe& nota, const DonoDaNota& dono)
{
    if (const std::optional<int> dona = OrdemDaChave(db, nota.InfID.ID, dono))
        return {arquivo, nota, *dona == dono.IdOrdem};
    if (!OutraOrdemDoRps(db, dono.IdOrdem, nota.IdentificacaoRps.Numero))
        return {arquivo, nota, true};
    const bool paraODono = SomenteNumeros(nota.Tomador.IdentificacaoTomador.CpfCnpj) == dono.CpfCnpj &&
                           nota.Servico.Valores.ValorServicos == dono.Valor;
    return {arquivo, nota, paraODono};
}

/// The component names a note's file by the note's own number, which the order does not know, in the folder of the
/// month of the answer or of the note's issue: the month of sending, or the next when it went out at a month's end.
/// A note for `dono` comes before one of another service.
std::optional<NotaDoRps> ArquivoDaNota(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps,
                                       const QDateTime& envio, const DonoDaNota& dono)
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
    std::optional<NotaDoRps> outra;
    for (const QString& pasta : pastas) {
        for (const QFileInfo& arquivo : QDir(pasta).entryInfoList({"*-nfse.xml"}, QDir::Files, QDir::Name)) {
            if (!LerArquivo(arquivo.filePath()).contains(numero))
                continue;
            notas.Clear();
            // The component keeps its requests and answers beside the notes ("601UNICA-comp-nfse.xml"): only the
            // file named by the note it holds is a note that an answer confirmed.
            if (!notas.LoadFromFile(arquivo.filePath()) || !EDoRps(notas[0].NFSe, rps) ||
                arquivo.fileName() != componente.GetNumID(notas[0].NFSe) + "-nfse.xml")
                continue;
            NotaDoRps achada = Achada(db, arquivo.filePath(), notas[0].NFSe, dono);
            if (achada.DaOrdem)
                return achada;
            if (!outra)
                outra = std::move(achada);
        }
    }
    notas.Clear();
    return outra;
}

/// The provider's consult by RPS: the note that it answered with and its file, loaded into the note list; nothing
/// when it answered without the note. A failure to ask or to read is refused with `falhou`, given the RPS's number
/// and the failure.
std::optional<NotaDoRps> ConsultaPorRps(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps, const QString& falhou)
{
    nfse::TNotasFiscais& notas = componente.NotasFiscais;
    notas.Clear();
    notas.Add().NFSe = rps;
    nfse::TNFSeConsultarNFSeRPS& consulta = componente.WebServices.ConsNfseRps;
    consulta.NumeroRps = rps.IdentificacaoRps.Numero;
    consulta.Serie = rps.IdentificacaoRps.Serie;
    consulta.Tipo = QString(nfse::ParaCodigo(rps.IdentificacaoRps.Tipo));
    try {
        // A negative answer is the provider's word that it has no such note. An answer that could not be taken as
        // the provider's word (a fault, or one refused unread) says nothing of the note, and the failure to ask
        // throws.
        const bool respondida = consulta.Executar();
        if (!consulta.RespostaRecusada.isEmpty())
            throw Recusa(QString(falhou).arg(rps.IdentificacaoRps.Numero, consulta.RespostaRecusada.trimmed()));
        if (!respondida || !notas[0].Confirmada)
            return std::nullopt;
    } catch (const Recusa&) {
        throw;
    } catch (const Erro& erro) {
        // The answer was read, and its note could not be saved: the provider's word is known.
        if (!notas.empty())
            ExigeArquivoDaNota(notas[0], erro.Mensagem().trimmed());
        throw Recusa(QString(falhou).arg(rps.IdentificacaoRps.Numero, erro.Mensagem().trimmed()));
    }
    ExigeArquivoDaNota(notas[0]);
    const QString arquivo = notas[0].NomeArq;
    // The note list holds only what the answer copies over the RPS; the file holds the whole note.
    notas.Clear();
    if (!notas.LoadFromFile(arquivo))
        throw Erro("Não foi possível ler a NFS-e emitida em " + arquivo);
    return NotaDoRps{arquivo, notas[0].NFSe, true};
}

/// Answers nothing when the provider answered without the note.
std::optional<NotaDoRps> ConsultaNotaDoRps(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps,
                                           const DonoDaNota& dono)
{
    const std::optional<NotaDoRps> nota =
        ConsultaPorRps(componente, rps,
                       "O RPS %1 desta OS já foi enviado, e não se sabe se o provedor emitiu a NFS-e dele: a consulta "
                       "falhou (%2). Tente de novo mais tarde; enquanto isso não se souber, nenhum RPS desta OS é "
                       "enviado.");
    return nota ? std::optional(Achada(db, nota->Arquivo, nota->NFSe, dono)) : std::nullopt;
}

/// "OS de código 7 (Numero de Controle 501, de Fulano)".
QString NomeDaOrdem(Connection& db, int idOrdem)
{
    const Row ordem = db.SelectRow("select ordem.n_controle, contato.nome from ord_servico ordem "
                                   "left join contato on contato.id = ordem.id_contato where ordem.id = :id",
                                   {{"id", idOrdem}});
    return QString("OS de código %1 (Numero de Controle %2, de %3)")
        .arg(QString::number(idOrdem), ordem["N_CONTROLE"].Text(), ordem["NOME"].Text());
}

/// Refuses RPS `numero` for order `idOrdem` when another order keeps it.
void ExigeRpsDaOrdem(Connection& db, int idOrdem, const QString& numero)
{
    if (const std::optional<int> outra = OutraOrdemDoRps(db, idOrdem, numero))
        throw Recusa(QString("O RPS %1 já é da %2: um RPS é de uma OS só. Altere o Numero de Controle desta OS "
                             "para emitir a NFS-e dela.")
                         .arg(numero, NomeDaOrdem(db, *outra)));
}

/// "R$ 150,00".
QString Reais(Currency valor)
{
    return "R$ " + FormatarMilhar(valor);
}

/// "A & B Ltda (CPF/CNPJ 12345678000195), R$ 150,00".
QString ClienteEValor(const QString& cliente, const QString& cpfCnpj, Currency valor)
{
    return QString("%1 (CPF/CNPJ %2), %3").arg(cliente, cpfCnpj, Reais(valor));
}

/// What tells the user that RPS `numero` is that of `nota`, which is not the note of `dono`'s order, and of the
/// order of the company that keeps it, if one does.
QString RpsDeOutraNota(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono)
{
    const nfse::TDadosTomador& tomador = nota.Tomador;
    QString texto = QString("O RPS %1 já é o da NFS-e %2, de %3 (CPF/CNPJ %4) no valor de R$ %5")
                        .arg(numero, nota.Numero, tomador.RazaoSocial, tomador.IdentificacaoTomador.CpfCnpj,
                             FormatarMilhar(nota.Servico.Valores.ValorServicos));
    if (const std::optional<int> dona = OrdemDaChave(db, nota.InfID.ID, dono))
        texto += ", que a " + NomeDaOrdem(db, *dona) + " guarda";
    return texto + ", e não desta OS, que não a toma como sua. Altere o Numero de Controle desta OS para emitir a "
                   "NFS-e dela.";
}

/// The company's RPS numbers are kept one station at a time, under the lock of the company's row, held until the
/// transaction ends: between a station's look for a number among the other orders and its commit, no other station
/// keeps one, whether or not the database holds the unique index of RPS numbers. A station that waited for the lock
/// is refused it once the other commits, since the other's lock changed the row, and takes it again.
void TravaRpsDaEmpresa(Connection& db, const Value& idEmpresa)
{
    constexpr int tentativas = 5;
    for (int tentativa = 1;; ++tentativa) {
        try {
            db.SelectRow("select id from empresa where id = :id with lock", {{"id", idEmpresa}});
            return;
        } catch (const DatabaseError&) {
            if (tentativa == tentativas)
                throw;
        }
    }
}

} // namespace

DonoDaNota DonoDaOrdem(const Row& ordem, const Row& cliente)
{
    return {ordem["ID"].Int(), SomenteNumeros(cliente["CNPJ_CPF"].Text()), ValorDosServicos(ordem)};
}

NFSeDaOrdem LeNFSeDaOrdem(Connection& db, int idOrdem)
{
    const Row ordem = db.SelectRow("select chave_nfse, rps_nfse, rps_pedido_nfse, envio_rps_nfse from ord_servico "
                                   "where id = :id",
                                   {{"id", idOrdem}});
    NFSeDaOrdem nfse{.Chave = ordem["CHAVE_NFSE"].Text().trimmed(),
                     .Rps = {ordem["RPS_NFSE"].Text().trimmed(), ordem["RPS_PEDIDO_NFSE"].Int(),
                             ordem["ENVIO_RPS_NFSE"].DateTime()}};
    // The RPS of the note that the order stores has no time of sending; a number kept with neither a time nor a key
    // is that of a cancelled note.
    if (!nfse.Rps.Numero.isEmpty() && !ordem["ENVIO_RPS_NFSE"].IsNull())
        nfse.Estado = EstadoDaNFSe::RpsEnviado;
    else if (!nfse.Chave.isEmpty())
        nfse.Estado = EstadoDaNFSe::NotaGuardada;
    else if (!nfse.Rps.Numero.isEmpty())
        nfse.Estado = EstadoDaNFSe::NotaCancelada;
    return nfse;
}

QStringList OQueMudaNaNota(const ClientDataSet& ordem)
{
    const auto muda = [&](const char* coluna, const auto& como) {
        return como(ordem[coluna]) != como(ordem.OldValue(coluna));
    };
    const auto texto = [](const Value& valor) { return valor.Text(); };
    QStringList mudancas;
    if (muda("ID_CONTATO", [](const Value& valor) { return valor.IsNull() ? -1 : valor.Int(); }))
        mudancas << "o cliente";
    if (muda("CNPJCPF", [](const Value& valor) { return SomenteNumeros(valor.Text()); }))
        mudancas << "o CPF/CNPJ do cliente";
    if (muda(colunaDoValorDosServicos, [](const Value& valor) { return valor.Money(); }))
        mudancas << "o valor da OS";
    if (muda("CONSTATADO", texto))
        mudancas << "o problema constatado";
    if (muda("REALIZADO", texto))
        mudancas << "o serviço realizado";
    return mudancas;
}

void ConfereAlteracaoDaNota(Connection& db, int idOrdem, const QStringList& mudancas)
{
    if (mudancas.isEmpty())
        return;
    const NFSeDaOrdem nfse = LeNFSeDaOrdem(db, idOrdem);
    if (nfse.Estado == EstadoDaNFSe::RpsEnviado)
        throw Recusa(
            QString("O RPS %1 desta OS foi enviado ao provedor, e ainda não se sabe se a NFS-e dele foi "
                    "emitida: a OS não pode mudar o que ele diz (%2). Cancele a alteração e clique em \"Emitir "
                    "NFS-e\", que consulta o provedor; se a NFS-e tiver sido emitida, cancele-a no provedor "
                    "antes de alterar a OS.")
                .arg(nfse.Rps.Numero, EmUmaFrase(mudancas)));
    if (nfse.Estado == EstadoDaNFSe::NotaGuardada)
        throw Recusa(QString("Esta OS guarda a NFS-e %1%2, e não pode mudar o que ela diz (%3). Para alterar a OS, "
                             "cancele primeiro a NFS-e no provedor e clique em \"Emitir NFS-e\", que confirma o "
                             "cancelamento; a próxima NFS-e da OS precisará de outro Numero de Controle.")
                         .arg(nfse.Chave, nfse.Rps.Numero.isEmpty() ? QString() : ", do RPS " + nfse.Rps.Numero,
                              EmUmaFrase(mudancas)));
}

void ConfereExclusaoDaNota(Connection& db, int idOrdem)
{
    if (db.InTransaction())
        db.SelectRow("select id from ord_servico where id = :id with lock", {{"id", idOrdem}});
    const NFSeDaOrdem nfse = LeNFSeDaOrdem(db, idOrdem);
    if (nfse.Estado == EstadoDaNFSe::RpsEnviado)
        throw Recusa(QString("O RPS %1 desta OS foi enviado ao provedor, e ainda não se sabe se a NFS-e dele foi "
                             "emitida: a OS não pode ser excluída. Clique em \"Emitir NFS-e\", que consulta o "
                             "provedor; se a NFS-e tiver sido emitida, cancele-a no provedor e clique em \"Emitir "
                             "NFS-e\" de novo, que confirma o cancelamento, antes de excluir a OS.")
                         .arg(nfse.Rps.Numero));
    if (nfse.Estado == EstadoDaNFSe::NotaGuardada)
        throw Recusa(QString("Esta OS guarda a NFS-e %1%2, e não pode ser excluída: a NFS-e ficaria sem OS. Cancele "
                             "primeiro a NFS-e no provedor e clique em \"Emitir NFS-e\", que confirma o "
                             "cancelamento; depois exclua a OS.")
                         .arg(nfse.Chave, nfse.Rps.Numero.isEmpty() ? QString() : ", do RPS " + nfse.Rps.Numero));
}

void MarcaNotaCancelada(Connection& db, int idOrdem)
{
    Transaction transacao(db);
    db.Update("ord_servico", {{"ID", idOrdem}},
              {{"CHAVE_NFSE", Value()},
               {"RPS_PEDIDO_NFSE", Value()},
               {"ENVIO_RPS_NFSE", Value()},
               {"NUMERO_NFSE", Value()},
               {"VERIFICACAO_NFSE", Value()},
               {"EMISSAO_NFSE", Value()}});
    transacao.Commit();
}

bool Cancelada(const nfse::TNFSe& nota)
{
    return nota.Cancelada == nfse::snSim || nota.Status == nfse::srCancelado;
}

QString DiferencaDaNota(const nfse::TNFSe& nota, const Row& ordem, const Row& cliente)
{
    const nfse::TDadosTomador& tomador = nota.Tomador;
    const QString cpfCnpj = SomenteNumeros(tomador.IdentificacaoTomador.CpfCnpj);
    const Currency valor = nota.Servico.Valores.ValorServicos;
    const QString cpfCnpjDaOrdem = SomenteNumeros(cliente["CNPJ_CPF"].Text());
    const Currency valorDaOrdem = ValorDosServicos(ordem);
    if (cpfCnpj == cpfCnpjDaOrdem && tomador.RazaoSocial.trimmed() == cliente["NOME"].Text().trimmed() &&
        valor == valorDaOrdem)
        return {};
    return QString("A NFS-e %1 diz: %2; a OS diz agora: %3. A NFS-e vale como foi emitida; para que ela diga o que a "
                   "OS diz, cancele-a no provedor e emita outra, com outro Numero de Controle.")
        .arg(nota.Numero, ClienteEValor(tomador.RazaoSocial, cpfCnpj, valor),
             ClienteEValor(cliente["NOME"].Text(), cpfCnpjDaOrdem, valorDaOrdem));
}

void GuardaRpsEnviado(Connection& db, int idOrdem, const RpsEnviado& rps)
{
    if (db.InTransaction())
        throw Erro("O RPS de uma NFS-e precisa ser gravado em uma transação só dele, antes de ser enviado.");
    const auto recusaSeDeOutra = [&] { ExigeRpsDaOrdem(db, idOrdem, rps.Numero); };
    try {
        Transaction transacao(db);
        const Row ordem = db.SelectRow("select idempresa from ord_servico where id = :id", {{"id", idOrdem}});
        if (ordem.Exists())
            TravaRpsDaEmpresa(db, ordem["IDEMPRESA"]);
        recusaSeDeOutra();
        const int gravadas =
            db.Update("ord_servico", {{"ID", idOrdem}},
                      {{"RPS_NFSE", rps.Numero}, {"RPS_PEDIDO_NFSE", rps.Pedido}, {"ENVIO_RPS_NFSE", rps.Envio}});
        if (gravadas == 0)
            throw Recusa("É necessário confirmar a OS antes de emitir a NFS-e.");
        transacao.Commit();
    } catch (const DatabaseError&) {
        // The database keeps an RPS for one order of a company: another station may have kept it meanwhile.
        recusaSeDeOutra();
        throw;
    }
}

void LiberaRps(Connection& db, int idOrdem)
{
    Transaction transacao(db);
    db.Update("ord_servico", {{"ID", idOrdem}},
              {{"RPS_NFSE", Value()}, {"RPS_PEDIDO_NFSE", Value()}, {"ENVIO_RPS_NFSE", Value()}});
    transacao.Commit();
}

void GuardaChaveDaNota(ClientDataSet& ordem, const nfse::TNFSe& nota)
{
    Connection& db = ordem.Db();
    Transaction transacao(db);
    ordem.Edit();
    ordem.Set("CHAVE_NFSE", nota.InfID.ID);
    const int id = ordem["ID"].Int();
    GravaDados(ordem);
    // Written apart from the dataset, which need not know of the RPS. The RPS number stays, as the note's; what the
    // provider gave the note is kept beside it, and nothing where its answer gave none.
    const auto textoOuNada = [](const QString& texto) {
        return texto.trimmed().isEmpty() ? Value() : Value(texto.trimmed());
    };
    db.Update(
        "ord_servico", {{"ID", id}},
        {{"RPS_PEDIDO_NFSE", Value()},
         {"ENVIO_RPS_NFSE", Value()},
         {"NUMERO_NFSE", textoOuNada(nota.Numero)},
         {"VERIFICACAO_NFSE", textoOuNada(nota.CodigoVerificacao)},
         // The day and hour on the note's own clock, whichever offset it states.
         {"EMISSAO_NFSE",
          nota.DataEmissao.isValid() ? Value(QDateTime(nota.DataEmissao.date(), nota.DataEmissao.time())) : Value()}});
    transacao.Commit();
}

void ExigeProvedorDeNFSe(const nfse::TVEVaNFSe& componente)
{
    const nfse::TGeralConfNFSe& geral = componente.Configuracoes.Geral;
    if (geral.CodigoMunicipio() == 0)
        throw Recusa(QString("A NFS-e não está configurada: falta a cidade do prestador. ") + OndeSeConfigura());
    if (geral.Provedor() == nfse::proNenhum)
        throw Recusa(QString("A NFS-e não está configurada: a cidade %1 não tem provedor de NFS-e nos arquivos INI. ")
                         .arg(geral.CodigoMunicipio()) +
                     OndeSeConfigura());
}

void DizOndeSeEscolheOCertificado(nfse::TVEVaNFSe& componente)
{
    componente.Configuracoes.Certificados.OndeEscolher =
        QString("Escolha o certificado da NFS-e em %1 > \"Certificado e arquivos\", no botão ao lado de \"Número de "
                "Série\" (\"Selecionar o certificado da NFSe\"), e clique em \"Salvar Configurações\".")
            .arg(paginaDaNFSe);
}

void ExigeArquivoDaNota(const nfse::NotaFiscal& nota, const QString& falha)
{
    if (!nota.Confirmada || (!nota.NomeArq.isEmpty() && QFileInfo(nota.NomeArq).isFile()))
        return;
    const QString rps = nota.NFSe.IdentificacaoRps.Numero;
    if (!falha.isEmpty())
        throw Recusa(QString("O provedor emitiu a NFS-e do RPS %1, mas ela não pôde ser salva em arquivo (%2). A OS "
                             "guarda a NFS-e pelo arquivo dela: confira a pasta %3, onde as NFS-e são salvas, e clique "
                             "em \"Emitir NFS-e\" de novo, que busca a NFS-e no provedor.")
                         .arg(rps, falha,
                              QString("\"Pasta dos arquivos de envio e resposta\", em %1 > \"Certificado e arquivos\"")
                                  .arg(paginaDaNFSe)));
    throw Recusa(QString("O provedor emitiu a NFS-e do RPS %1, mas o arquivo dela%2 não foi gravado, e a OS guarda a "
                         "NFS-e pelo arquivo: clique em \"Emitir NFS-e\" de novo, que busca a NFS-e no provedor.")
                     .arg(rps, nota.NomeArq.isEmpty() ? QString() : " (" + nota.NomeArq + ')'));
}

std::optional<NotaDoRps> ProcuraNotaDoRps(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps,
                                          const QDateTime& envio, const DonoDaNota& dono)
{
    const std::optional<NotaDoRps> salva = ArquivoDaNota(componente, db, rps, envio, dono);
    // Another's note is never this order's, whatever became of it.
    if (salva && !salva->DaOrdem)
        return salva;
    // The saved file tells what the provider answered once; only the provider knows whether the note was cancelled
    // since.
    std::optional<NotaDoRps> consultada = ConsultaNotaDoRps(componente, db, rps, dono);
    if (!consultada && salva)
        throw Recusa(QString("A NFS-e %1 do RPS %2 desta OS foi salva em %3 quando o provedor a emitiu, mas agora o "
                             "provedor responde que não tem NFS-e desse RPS: confira-a no provedor e clique em "
                             "\"Emitir NFS-e\" de novo mais tarde. Enquanto o provedor não a confirmar, a OS não a "
                             "guarda e nenhum RPS desta OS é enviado.")
                         .arg(salva->NFSe.Numero, rps.IdentificacaoRps.Numero, salva->Arquivo));
    return consultada;
}

std::optional<NotaDoRps> ConsultaNotaGuardada(nfse::TVEVaNFSe& componente, const nfse::TNFSe& rps)
{
    return ConsultaPorRps(componente, rps,
                          "Não foi possível saber do provedor se a NFS-e do RPS %1 desta OS segue válida: a consulta "
                          "falhou (%2). Tente de novo mais tarde; enquanto isso não se souber, nenhuma outra NFS-e é "
                          "emitida para a OS.");
}

void ExigeRpsLivre(nfse::TVEVaNFSe& componente, Connection& db, const nfse::TNFSe& rps, const QDateTime& agora,
                   const DonoDaNota& dono)
{
    ExigeRpsDaOrdem(db, dono.IdOrdem, rps.IdentificacaoRps.Numero);
    const std::optional<NotaDoRps> achada = ArquivoDaNota(componente, db, rps, agora, dono);
    componente.NotasFiscais.Clear();
    // The order has no RPS out: no note of that number can be one that it sent.
    if (achada)
        throw Recusa(RpsDeOutraNota(db, rps.IdentificacaoRps.Numero, achada->NFSe, dono));
}

std::optional<QString> RpsDeOutraOrdem(Connection& db, int idOrdem, const QString& numero)
{
    const std::optional<int> outra = OutraOrdemDoRps(db, idOrdem, numero);
    if (!outra)
        return std::nullopt;
    return QString("O RPS %1 desta OS é também o da %2, e o provedor não tem NFS-e dele: esta OS o deixa para a "
                   "outra. Altere o Numero de Controle desta OS para emitir a NFS-e dela.")
        .arg(numero, NomeDaOrdem(db, *outra));
}

QString LiberaRpsDeOutraNota(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono)
{
    const QString texto = RpsDeOutraNota(db, numero, nota, dono);
    LiberaRps(db, dono.IdOrdem);
    return texto;
}

void ExigeChaveDaOrdem(Connection& db, const QString& numero, const nfse::TNFSe& nota, const DonoDaNota& dono)
{
    if (const std::optional<int> dona = OrdemDaChave(db, nota.InfID.ID, dono); dona && *dona != dono.IdOrdem)
        throw Recusa(LiberaRpsDeOutraNota(db, numero, nota, dono));
}

} // namespace velvora
