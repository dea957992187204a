/*
 * Prints a bank's slips, writes remittance files of the charges not yet sent, and takes in the
 * bank's returns. The constructor loads the bank and the beneficiary into boleto_, whose list of
 * titles is refilled by each print or remittance and handed to BaixaTitulos after a return is
 * read. Printing gives a charge its nosso número, without which no remittance takes it. A
 * remittance locks the company's counter, writes a draft file, marks the accounts, commits, and
 * only then gives the file its name. Component errors that concern a setting are reworded to tell
 * the user where to change it.
 */
#include "commercial/financeiro/cobranca/cobranca_bancaria.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/motor_de_impressao.h"
#include "commercial/financeiro/cobranca/cobrancas.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/valores.h"
#include "data/transaction.h"
#include "shell/contexto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

namespace velvora {

using namespace boleto;

namespace {

constexpr int digitosDoCnpj = 14;

TVEVaPessoa PessoaDe(const QString& documento)
{
    // Punctuation is dropped before counting, so a CNPJ typed with dots, slash and dash still has
    // its 14 digits. Any other count, an empty document included, is taken as a natural person.
    return SomenteNumeros(documento).size() == digitosDoCnpj ? pJuridica : pFisica;
}

// The setting up to its last separator; the whole of it when it names a folder that exists.
QString PastaDasRemessas(const Contexto& ctx)
{
    const QString ajuste = ctx.config["PATH_REMESSA"].Text().trimmed();
    // "remessas/cb.rem" gives the folder "remessas", unless a folder of that whole name exists. A
    // bare name that is no folder gives ".", which is resolved through the installation like any
    // other path.
    const bool ehPasta = QFileInfo(ctx.instalacao.Caminho(ajuste)).isDir();
    return ctx.instalacao.Caminho(ehPasta ? ajuste : QFileInfo(ajuste).path());
}

TVEVaSacado SacadoDe(const Row& cobranca)
{
    TVEVaSacado sacado;
    sacado.NomeSacado = cobranca["CONTATO"].Text();
    sacado.CNPJCPF = cobranca["CNPJ_CPF"].Text();
    // Reads the document just stored in sacado, so it has to come after that assignment.
    sacado.Pessoa = PessoaDe(sacado.CNPJCPF);
    sacado.Logradouro = cobranca["ENDERECO"].Text();
    sacado.Numero = cobranca["NUM_END"].Text();
    sacado.Bairro = cobranca["BAIRRO_END"].Text();
    sacado.Cidade = cobranca["CIDADE_END"].Text();
    sacado.UF = cobranca["UF_END"].Text();
    sacado.CEP = cobranca["CEP_END"].Text();
    return sacado;
}

constexpr char configuracaoDoBoleto[] = "Utilitarios > Geral > Configuração, aba \"Config. Geral\" > \"Boleto\"";
constexpr char cadastroDeBancos[] = "Cadastro > Cadastro de bancos";

struct OndeSeAjusta {
    Ajuste ajuste;
    const char* lugar; // null: the bank's register
    const char* campo;
};

// OndeAjustar counts on finding a row for every Ajuste it is given, so a new value of the
// enumeration needs its row here before the component reports it.
constexpr OndeSeAjusta ondeSeAjusta[] = {
    {Ajuste::Carteira, configuracaoDoBoleto, "\"Carteira\""},
    {Ajuste::Especie, configuracaoDoBoleto, "\"Espécie\""},
    {Ajuste::CNPJCPF, "Utilitarios > Geral > Configuração, aba \"Dados da Empresa\" > \"Dados Empresa\"",
     "\"Documento (CNPJ/CPF)\""},
    {Ajuste::Cedente, nullptr, "\"Cedente\", \"Nº da agência\" e \"Nº da conta\", com seus dígitos (\"Dig.\")"},
    {Ajuste::Agencia, nullptr, "\"Nº da agência\" e seu \"Dig.\""},
    {Ajuste::Conta, nullptr, "\"Nº da conta\" e seu \"Dig.\""},
    {Ajuste::CodigoCedente, nullptr, "\"Cód. Cedente\""},
    {Ajuste::Convenio, nullptr, "\"Convênio\" (vazio, vale o \"Cód. Cedente\")"},
    {Ajuste::Modalidade, nullptr, "\"Modalidade\""},
    {Ajuste::NossoNumero, nullptr, "\"Nosso número\", o último número dado pelo banco às cobranças"},
    {Ajuste::PastaDaRemessa, configuracaoDoBoleto, "\"Caminho para arquivo de remessa\""},
};

// Where the user sets what the component asks for: "Verifique em <place>: <fields>.", a line for each place.
QString OndeAjustar(const std::vector<Ajuste>& ajustes, const QString& banco)
{
    // A vector and not a map, so that places keep the order in which they first appear. Carteira,
    // Conta and Especie give two lines: the slip settings with "Carteira" and "Espécie", then the
    // bank's register with the account fields.
    std::vector<std::pair<QString, QStringList>> lugares;
    for (const Ajuste ajuste : ajustes) {
        const OndeSeAjusta& onde = *std::ranges::find(ondeSeAjusta, ajuste, &OndeSeAjusta::ajuste);
        const QString lugar =
            onde.lugar ? QString(onde.lugar) : QString("%1, banco \"%2\"").arg(cadastroDeBancos, banco);
        auto existente = std::ranges::find(lugares, lugar, &std::pair<QString, QStringList>::first);
        // The insertion may move the whole vector, so the iterator that it returns replaces the
        // one from the search.
        if (existente == lugares.end())
            existente = lugares.insert(lugares.end(), {lugar, {}});
        existente->second << onde.campo;
    }
    QStringList linhas;
    for (const auto& [lugar, campos] : lugares)
        linhas << QString("Verifique em %1: %2.").arg(lugar, campos.join(", "));
    return linhas.join('\n');
}

// A refusal of the component about a setting says where the setting is.
template <typename Acao>
decltype(auto) DizendoOndeAjustar(const QString& banco, Acao&& acao)
{
    try {
        return acao();
    } catch (const ErroDeBoleto& erro) {
        // With no setting to point at, the bare throw passes the same exception on, its type
        // unchanged.
        if (erro.Ajustes().empty())
            throw;
        throw Recusa(erro.Mensagem().trimmed() + "\n\n" + OndeAjustar(erro.Ajustes(), banco));
    }
}

QString NumeroDaConta(const Row& cobranca)
{
    return cobranca["NUMCONTA"].Text().trimmed() + '/' + cobranca["SERIE"].Text();
}

} // namespace

QString PrevisaoDaRemessa::Descricao() const
{
    constexpr qsizetype nomeadas = 20;
    Currency total;
    QStringList linhas;
    for (const Row& cobranca : enviadas) {
        // Summed before the limit of names is tested, so the total covers every charge: with 25,
        // twenty are listed, then "e mais 5.", and the amount is that of all 25.
        const Currency valor = EmCentavos(cobranca["VALOR_CONTA"].Float());
        total += valor;
        if (linhas.size() < nomeadas)
            linhas << QString("%1 %2, nosso número %3, R$ %4")
                          .arg(NumeroDaConta(cobranca), cobranca["CONTATO"].Text().trimmed(),
                               cobranca["NOSSO_NUMERO"].Text().trimmed(), FormatarMilhar(valor));
    }
    if (enviadas.size() > nomeadas)
        linhas << QString("e mais %1.").arg(enviadas.size() - nomeadas);
    const QString titulo =
        enviadas.size() == 1
            ? QString("Vai na remessa 1 cobrança ainda não enviada, R$ %1:\n").arg(FormatarMilhar(total))
            : QString("Vão na remessa %1 cobranças ainda não enviadas, R$ %2 ao todo:\n")
                  .arg(enviadas.size())
                  .arg(FormatarMilhar(total));
    return titulo + linhas.join('\n') + DeFora();
}

QString PrevisaoDaRemessa::DeFora() const
{
    // Each sentence begins with a blank line of its own, so the text can follow the list directly,
    // and it stays empty when nothing was left out.
    QString texto;
    if (jaEnviadas == 1)
        texto += "\n\nFica de fora 1 já enviada em remessa anterior.";
    else if (jaEnviadas > 1)
        texto += QString("\n\nFicam de fora %1 já enviadas em remessas anteriores.").arg(jaEnviadas);
    if (pagas == 1)
        texto += "\n\nFica de fora 1 já paga, no todo ou em parte: o banco não deve cobrar o que já foi recebido.";
    else if (pagas > 1)
        texto += QString("\n\nFicam de fora %1 já pagas, no todo ou em parte: o banco não deve cobrar o que já foi "
                         "recebido.")
                     .arg(pagas);
    if (semNossoNumero == 1)
        texto += "\n\nFica de fora 1 sem nosso número: imprima seu boleto (\"Imprimir Cobrança\") para registrá-la "
                 "como cobrança do banco.";
    else if (semNossoNumero > 1)
        texto += QString("\n\nFicam de fora %1 sem nosso número: imprima o boleto de cada uma (\"Imprimir Cobrança\") "
                         "para registrá-las como cobranças do banco.")
                     .arg(semNossoNumero);
    return texto;
}

CobrancaBancaria::CobrancaBancaria(Contexto& ctx, int idBanco) : ctx_(ctx), idBanco_(idBanco), boleto_(ctx.relogio)
{
    const Row banco = ctx.db.SelectRow("select * from bancos where id = :id", {{"id", idBanco}});
    if (!banco.Exists())
        throw Recusa("É necessário selecionar o banco!");

    nomeDoBanco_ = banco["NOME_BANCO"].Text().trimmed();
    // Must come before CarregaCedente, which asks the chosen bank whether it requires a convênio.
    boleto_.Banco.SetTipoCobranca(banco["TIPO_COBRANCA"].As<TVEVaTipoCobranca>());
    // Only the exact text "c240" selects that layout; anything else, an empty setting included,
    // gives c400.
    boleto_.LayoutRemessa = banco["LAYOUT_REMESSA"].Text() == "c240" ? c240 : c400;
    boleto_.DirArqRemessa = PastaDasRemessas(ctx);
    DizendoOndeAjustar(nomeDoBanco_, [&] { CarregaCedente(banco); });
}

void CobrancaBancaria::CarregaCedente(const Row& banco)
{
    TVEVaCedente& cedente = boleto_.Cedente;
    cedente.Nome = banco["CEDENTE"].Text();
    cedente.CodigoCedente = banco["COD_CEDENTE"].Text();
    cedente.Modalidade = banco["MODALIDADE"].Text().trimmed();
    cedente.Convenio = banco["CONVENIO"].Text().trimmed();
    cedente.CodigoTransmissao = banco["COD_TRANSMISSAO"].Text().trimmed();
    // Some banks cannot go without a convênio; for those, an empty one takes the beneficiary's
    // code, as the hint for Ajuste::Convenio tells the user.
    if (boleto_.Banco->RequerConvenio && cedente.Convenio.isEmpty())
        cedente.Convenio = cedente.CodigoCedente;
    cedente.SetAgencia(banco["NUMERO_AGENCIA"].Text());
    cedente.AgenciaDigito = banco["DIGITO_AGENCIA"].Text();
    cedente.SetConta(banco["NUMERO_CONTA"].Text());
    cedente.ContaDigito = banco["DIGITO_CONTA"].Text();
    cedente.UF = banco["UF_AGENCIA"].Text();

    const QString documento = ctx_.config.empresa["CNPJ_CPF"].Text();
    cedente.TipoInscricao = PessoaDe(documento);
    cedente.SetCNPJCPF(documento);
}

void CobrancaBancaria::CarregaTitulos(const std::vector<Row>& cobrancas)
{
    // The list outlives a call, so titles of an earlier print, remittance or return would
    // otherwise go along with these.
    boleto_.ListadeBoletos.clear();
    DizendoOndeAjustar(nomeDoBanco_, [&] {
        for (const Row& cobranca : cobrancas)
            CarregaTitulo(cobranca);
        // Runs inside the wrapper too, so that missing data found only once all titles are loaded
        // is also reported with the place to correct it.
        boleto_.ChecarDadosObrigatorios();
    });
}

void CobrancaBancaria::CarregaTitulo(const Row& cobranca)
{
    const Configuracao& config = ctx_.config;
    TVEVaTitulo& titulo = boleto_.CriarTituloNaLista();
    titulo.OcorrenciaOriginal.Tipo = toRemessaRegistrar;
    titulo.SetCarteira(config["CARTEIRA"].Text().trimmed());
    titulo.SetNossoNumero(cobranca["NOSSO_NUMERO"].Text());
    titulo.NumeroDocumento = cobranca["NUMCONTA"].Text();
    titulo.SetTotalParcelas(cobranca["PARCELAS"].Int());
    titulo.SetParcela(cobranca["SERIE"].Int());
    titulo.ValorDocumento = EmCentavos(cobranca["VALOR_CONTA"].Float());
    titulo.Sacado = SacadoDe(cobranca);

    titulo.DataDocumento = cobranca["DATA_LANC"].Date();
    titulo.DataProcessamento = ctx_.relogio.DataAtual();
    titulo.Vencimento = cobranca["DATA_VENC"].Date();
    // Zero or less leaves the title without a protest date. Otherwise calendar days are counted
    // from the due date, which must already be set: due on 10 March with 5 days gives 15 March.
    if (const int dias = config["DIAS_PROTESTO"].Int(); dias > 0)
        titulo.DataProtesto = titulo.Vencimento.addDays(dias);

    titulo.EspecieDoc = config["ESPECIE"].Text();
    titulo.Aceite = config["ACEITE"].Text() == "SIM" ? atSim : atNao;
    // A blank setting falls back on the bank's own wording for the place of payment.
    titulo.LocalPagamento =
        config["LOCAL_PAGTO"].IsBlank() ? boleto_.Banco.LocalPagamento() : config["LOCAL_PAGTO"].Text();
    titulo.Mensagem = SepararLinhas(config["MENSAGEM"].Text());
    titulo.Instrucao1 = config["INSTRUCAO_1"].Text().trimmed();
    titulo.Instrucao2 = config["INSTRUCAO_2"].Text().trimmed();
}

// The numbers are given, and kept, before the slips are shown: a print preview may stay open for long, and no other
// workstation waits on the bank's counter meanwhile. A print that then fails leaves charges that a later print
// shows with the same numbers.
void CobrancaBancaria::Imprime(const std::vector<Row>& cobrancas, TVEVaBoletoFCClass& impressora)
{
    impressora.SetDirLogo(ctx_.config["PATH_LOGOTIPO"].Text());
    boleto_.SetVEVaBoletoFC(&impressora);
    // This also loads the titles that Imprimir prints, so the two calls cannot change places.
    const std::vector<Row> numeradas = NumeraCobrancas(cobrancas);
    DizendoOndeAjustar(nomeDoBanco_, [&] { boleto_.Imprimir(); });

    // Reached only when printing did not throw, so BOLETO_IMPRESSO stays "N" for newly numbered
    // charges whose print failed.
    Transaction transacao(ctx_.db);
    for (const Row& cobranca : numeradas)
        GravaCobrancaImpressa(cobranca);
    transacao.Commit();
}

// Every title is loaded, and so checked, before the numbers are committed: a slip that cannot be printed takes none.
std::vector<Row> CobrancaBancaria::NumeraCobrancas(const std::vector<Row>& cobrancas)
{
    Transaction transacao(ctx_.db);
    std::vector<Row> numeradas;
    // Positions and not pointers, since numeradas is still growing and may move its rows.
    std::vector<size_t> semNumero;
    for (const Row& cobranca : cobrancas) {
        numeradas.push_back(cobranca);
        // A number already on the listed row is kept, and that account is neither read again nor
        // locked.
        if (!cobranca["NOSSO_NUMERO"].IsBlank())
            continue;
        // Another workstation may have printed it since the list was read.
        const Row atual = ctx_.db.SelectRow("select * from contas where id = :id with lock", {{"id", cobranca["ID"]}});
        if (!atual.Exists())
            throw Recusa(
                QString("A conta %1 não existe mais. Localize as cobranças de novo.").arg(NumeroDaConta(cobranca)));
        // The number that the account received meanwhile is taken over, so both prints show the
        // same one and the counter is not advanced for it.
        if (!atual["NOSSO_NUMERO"].IsBlank()) {
            numeradas.back() = numeradas.back().With("NOSSO_NUMERO", atual["NOSSO_NUMERO"]);
            continue;
        }
        // Throwing here gives up the whole batch before the commit, so the charges before this one
        // get no number either.
        if (EstaQuitada(atual))
            throw Recusa(QString("A conta %1 de %2 já foi paga e não tem nosso número: seu boleto não pode ser "
                                 "registrado no banco. Para imprimir os demais, liste apenas as contas em aberto "
                                 "(\"0 - Apenas em aberto\") ou imprima só o boleto selecionado.")
                             .arg(NumeroDaConta(atual), atual["CONTATO"].Text().trimmed()));
        semNumero.push_back(numeradas.size() - 1);
    }
    if (!semNumero.empty()) {
        // The counter is asked once for the whole batch, and not at all when every charge already
        // has its number.
        const int ultimo = GravaNossoNumBanco(ctx_.db, idBanco_, int(semNumero.size()));
        for (int i = 0; i < int(semNumero.size()); ++i) {
            Row& cobranca = numeradas[semNumero[i]];
            // The numbers follow the one returned: after 120, three charges take 121, 122 and 123,
            // each filled with zeros on the left to the bank's width.
            cobranca = cobranca.With("NOSSO_NUMERO", ZerosEsquerda(ultimo + i + 1, DigitosDoNossoNumero()));
            // Numbered is not yet printed or sent. The "N" in REMESSA_ENVIADA is what NaoEnviadas
            // looks for, so the charge becomes due for the next remittance.
            ctx_.db.Update(
                "contas", {{"ID", cobranca["ID"]}},
                {{"NOSSO_NUMERO", cobranca["NOSSO_NUMERO"]}, {"BOLETO_IMPRESSO", "N"}, {"REMESSA_ENVIADA", "N"}});
        }
    }
    CarregaTitulos(numeradas);
    transacao.Commit();
    return numeradas;
}

// A file whose accounts were not marked would send them to the bank twice, so the file has its name only once the
// remittance has committed. Until then it is "<name>.<company>-<number>.parcial", which tells what a crash left:
// the file of a committed remittance, or of one that never was.
QString CobrancaBancaria::GeraRemessa(const std::vector<Row>& cobrancas)
{
    const Params empresa{{"empresa", ctx_.IdEmpresaAtual}};
    Transaction transacao(ctx_.db);
    // The lock on the company's row is held until this transaction ends, so two workstations
    // cannot take the same remittance number.
    const int ultima =
        ctx_.db.Scalar("select cont_remessa from config where id_empresa = :empresa with lock", empresa).Int();
    // Comes before the new draft is written: the new number is above the counter just read, and
    // the draft would be deleted as one that never committed.
    ConcluiRemessasInterrompidas(ultima);
    const int numero = ultima + 1;
    // Here the accounts are locked as they are chosen, so what goes into the file is still true
    // when they are marked as sent.
    const std::vector<Row> novas = NaoEnviadas(cobrancas, true);
    CarregaTitulos(novas);

    const QString arquivo = GravaArquivoDeRemessa(numero);
    const QString provisorio = boleto_.NomeArqRemessa;
    // A failure in marking, counting or committing removes the draft. After the commit the guard
    // is dismissed, because the accounts then count as sent and the draft is the file that has to
    // reach the bank.
    auto descarta = qScopeGuard([&] { QFile::remove(JuntarCaminho(boleto_.DirArqRemessa, provisorio)); });
    for (const Row& cobranca : novas)
        GravaCobrancaRemessa(cobranca);
    GravaContadorRemessa(numero);
    transacao.Commit();
    descarta.dismiss();

    // Reads the configuration row again, since the copy in memory still has the counter from
    // before this remittance.
    ctx_.config.linha = ctx_.db.SelectRow("select * from config where id_empresa = :empresa", empresa);
    // A name that another workstation took meanwhile is left to it: the next remittance names this one's file.
    if (QFile::exists(arquivo))
        return arquivo;
    try {
        PublicarArquivo(JuntarCaminho(boleto_.DirArqRemessa, provisorio), arquivo);
    } catch (const ErroDeArquivo& erro) {
        // Another workstation, finishing what it took for an interrupted remittance, may have named it first.
        if (QFile::exists(arquivo))
            return arquivo;
        // The remittance stands, so the draft is kept. Its number is no longer above the counter,
        // which is how ConcluiRemessasInterrompidas knows to rename it and not delete it.
        throw Erro(QString("A remessa %1 foi registrada, mas seu arquivo não pôde receber o nome %2 (%3). "
                           "Ele o receberá na próxima geração de remessa.")
                       .arg(numero)
                       .arg(arquivo, erro.Causa()));
    }
    return arquivo;
}

QString CobrancaBancaria::NomeProvisorio(const QString& nome, int numero) const
{
    // "cb0103.rem" for company 2 and remittance 15 becomes "cb0103.rem.2-15.parcial". The pattern
    // in ConcluiRemessasInterrompidas takes this form apart again, so the two must change
    // together.
    return QString("%1.%2-%3.parcial").arg(nome).arg(ctx_.IdEmpresaAtual).arg(numero);
}

// Runs with the counter locked, so that no other workstation is between its commit and its renaming.
void CobrancaBancaria::ConcluiRemessasInterrompidas(int ultima)
{
    static const QRegularExpression provisorio(R"(^(.+)\.(\d+)-(\d+)\.parcial$)");
    const QDir pasta(boleto_.DirArqRemessa);
    for (const QString& nome : pasta.entryList({"*.parcial"}, QDir::Files)) {
        const QRegularExpressionMatch partes = provisorio.match(nome);
        // Drafts of other companies are left alone: they follow another counter, which is not the
        // one locked here.
        if (!partes.hasMatch() || partes.captured(2).toInt() != ctx_.IdEmpresaAtual)
            continue;
        // With the counter at 14, a draft numbered 15 belongs to a remittance that never
        // committed; its accounts are still unsent, so the file is dropped. One numbered 14 was
        // committed and gets its final name below.
        if (partes.captured(3).toInt() > ultima) {
            QFile::remove(pasta.filePath(nome));
            continue;
        }
        // If the name was taken in the meantime, a new free one is used, so the file already there
        // is not overwritten.
        const QString nomeFinal =
            QFile::exists(pasta.filePath(partes.captured(1))) ? boleto_.NomeDeRemessaLivre() : partes.captured(1);
        try {
            PublicarArquivo(pasta.filePath(nome), pasta.filePath(nomeFinal));
        } catch (const ErroDeArquivo& erro) {
            // Stops the new remittance before anything of it is written, so a committed file
            // cannot be forgotten behind later ones.
            throw Recusa("Erro ao gerar arquivo de remessa. Verifique!\n\nO arquivo " + pasta.filePath(nome) +
                         " de uma remessa já registrada não pôde receber seu nome (" + erro.Causa() + ").");
        }
    }
}

PrevisaoDaRemessa CobrancaBancaria::PreveRemessa(const std::vector<Row>& cobrancas)
{
    // The choice is made by the same function as in GeraRemessa, but without locks, since the user
    // may take long to answer. The remittance therefore chooses again.
    PrevisaoDaRemessa previsao{.enviadas = NaoEnviadas(cobrancas, false)};
    for (const Row& cobranca : cobrancas) {
        const Row atual = ctx_.db.SelectRow("select * from contas where id = :id", {{"id", cobranca["ID"]}});
        // Each charge left out counts once, under the first reason that fits: a paid one without a
        // number counts as lacking the number. One that no test catches adds to no count.
        if (atual["NOSSO_NUMERO"].IsBlank())
            ++previsao.semNossoNumero;
        else if (atual["REMESSA_ENVIADA"].Text().trimmed() == "S")
            ++previsao.jaEnviadas;
        else if (EstaQuitada(atual))
            ++previsao.pagas;
    }
    return previsao;
}

// The database is asked, since the rows on the screen may be older than the last remittance or print. A charge
// without a nosso número is no charge of the bank's yet: its slip was never printed. One already paid, in whole or
// in part, is not sent: the bank would collect, and protest, what the shop has received.
std::vector<Row> CobrancaBancaria::NaoEnviadas(const std::vector<Row>& cobrancas, bool travando)
{
    // A null in either column fails its comparison, so such an account is not sent.
    const QString porEnviar = QString("select id from contas where id = :id and remessa_enviada = 'N' and "
                                      "nosso_numero > ''%1")
                                  .arg(travando ? " with lock" : "");
    std::vector<Row> novas;
    for (const Row& cobranca : cobrancas) {
        const Params id{{"id", cobranca["ID"]}};
        if (!ctx_.db.Exists(porEnviar, id))
            continue;
        // Read after the lock, when there is one, and it is this fresh row that goes into the
        // file, not the one from the screen.
        if (const Row atual = ctx_.db.SelectRow(FiltroDeCobrancas::DaConta(), id); !EstaQuitada(atual))
            novas.push_back(atual);
    }
    return novas;
}

QString CobrancaBancaria::GravaArquivoDeRemessa(int numero)
{
    try {
        const QString nome = boleto_.NomeDeRemessaLivre();
        // The component writes to whatever name is set here, so the draft's name must be in place
        // before GerarRemessa. GeraRemessa reads it back from the same field.
        boleto_.NomeArqRemessa = NomeProvisorio(nome, numero);
        const QString arquivo = JuntarCaminho(boleto_.DirArqRemessa, nome);
        try {
            DizendoOndeAjustar(nomeDoBanco_, [&] { boleto_.GerarRemessa(numero); });
        } catch (const ErroDeArquivo& erro) {
            // The user looks for the file under its own name, not its draft's.
            const bool doRascunho = erro.Caminho() == JuntarCaminho(boleto_.DirArqRemessa, boleto_.NomeArqRemessa);
            // Only an error about the draft itself is renamed; one about another file keeps its
            // own path.
            throw doRascunho ? erro.NoArquivo(arquivo) : erro;
        }
        return arquivo;
    } catch (const Erro& erro) {
        // Whatever Erro came from choosing the name or writing the file reaches the user as a
        // refusal under one heading.
        throw Recusa("Erro ao gerar arquivo de remessa. Verifique!\n\n" + erro.Mensagem());
    }
}

BaixaDoRetorno CobrancaBancaria::ProcessaRetorno(const QString& arquivo, Contas& contas)
{
    boleto_.NomeArqRetorno = arquivo;
    // The file is read in full before BaixaTitulos opens its transaction, so a return that cannot
    // be read settles nothing.
    boleto_.LerRetorno();
    return BaixaTitulos(ctx_.db, contas, boleto_.ListadeBoletos);
}

void CobrancaBancaria::GravaCobrancaImpressa(const Row& cobranca)
{
    ctx_.db.Update("contas", {{"ID", cobranca["ID"]}}, {{"BOLETO_IMPRESSO", "S"}});
}

void CobrancaBancaria::GravaCobrancaRemessa(const Row& cobranca)
{
    // This mark is what keeps the charge out of the next remittance, so it belongs in the same
    // transaction as the counter.
    ctx_.db.Update("contas", {{"ID", cobranca["ID"]}}, {{"REMESSA_ENVIADA", "S"}});
}

void CobrancaBancaria::GravaContadorRemessa(int numero)
{
    // Stores the number itself and not an increment, which holds because GeraRemessa has kept the
    // row locked since reading it.
    ctx_.db.Update("config", {{"ID_EMPRESA", ctx_.IdEmpresaAtual}}, {{"CONT_REMESSA", numero}});
}

} // namespace velvora
