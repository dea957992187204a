#include "commercial/financeiro/cobranca/cobranca_bancaria.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "boleto/motor_de_impressao.h"
#include "commercial/financeiro/cobranca/baixa_de_titulos.h"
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
    return SomenteNumeros(documento).size() == digitosDoCnpj ? pJuridica : pFisica;
}

// The setting up to its last separator; the whole of it when it names a folder that exists.
QString PastaDasRemessas(const Contexto& ctx)
{
    const QString ajuste = ctx.config["PATH_REMESSA"].Text().trimmed();
    const bool ehPasta = QFileInfo(ctx.instalacao.Caminho(ajuste)).isDir();
    return ctx.instalacao.Caminho(ehPasta ? ajuste : QFileInfo(ajuste).path());
}

TVEVaSacado SacadoDe(const Row& cobranca)
{
    TVEVaSacado sacado;
    sacado.NomeSacado = cobranca["CONTATO"].Text();
    sacado.CNPJCPF = cobranca["CNPJ_CPF"].Text();
    sacado.Pessoa = PessoaDe(sacado.CNPJCPF);
    sacado.Logradouro = cobranca["ENDERECO"].Text();
    sacado.Numero = cobranca["NUM_END"].Text();
    sacado.Bairro = cobranca["BAIRRO_END"].Text();
    sacado.Cidade = cobranca["CIDADE_END"].Text();
    sacado.UF = cobranca["UF_END"].Text();
    sacado.CEP = cobranca["CEP_END"].Text();
    return sacado;
}

} // namespace

CobrancaBancaria::CobrancaBancaria(Contexto& ctx, int idBanco) : ctx_(ctx), boleto_(ctx.relogio)
{
    const Row banco = ctx.db.SelectRow("select * from bancos where id = :id", {{"id", idBanco}});
    if (!banco.Exists())
        throw Recusa("É necessário selecionar o banco!");

    boleto_.Banco.SetTipoCobranca(banco["TIPO_COBRANCA"].As<TVEVaTipoCobranca>());
    boleto_.LayoutRemessa = banco["LAYOUT_REMESSA"].Text() == "c240" ? c240 : c400;
    boleto_.DirArqRemessa = PastaDasRemessas(ctx);
    CarregaCedente(banco);
}

void CobrancaBancaria::CarregaCedente(const Row& banco)
{
    TVEVaCedente& cedente = boleto_.Cedente;
    cedente.Nome = banco["CEDENTE"].Text();
    cedente.CodigoCedente = banco["COD_CEDENTE"].Text();
    cedente.Modalidade = banco["MODALIDADE"].Text().trimmed();
    cedente.Convenio = banco["CONVENIO"].Text().trimmed();
    cedente.CodigoTransmissao = banco["COD_TRANSMISSAO"].Text().trimmed();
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
    boleto_.ListadeBoletos.clear();
    for (const Row& cobranca : cobrancas)
        CarregaTitulo(cobranca);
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
    if (const int dias = config["DIAS_PROTESTO"].Int(); dias > 0)
        titulo.DataProtesto = titulo.Vencimento.addDays(dias);

    titulo.EspecieDoc = config["ESPECIE"].Text();
    titulo.Aceite = config["ACEITE"].Text() == "SIM" ? atSim : atNao;
    titulo.LocalPagamento =
        config["LOCAL_PAGTO"].IsBlank() ? boleto_.Banco.LocalPagamento() : config["LOCAL_PAGTO"].Text();
    titulo.Mensagem = SepararLinhas(config["MENSAGEM"].Text());
    titulo.Instrucao1 = config["INSTRUCAO_1"].Text().trimmed();
    titulo.Instrucao2 = config["INSTRUCAO_2"].Text().trimmed();
}

void CobrancaBancaria::Imprime(const std::vector<Row>& cobrancas, TVEVaBoletoFCClass& impressora)
{
    impressora.SetDirLogo(ctx_.config["PATH_LOGOTIPO"].Text());
    boleto_.SetVEVaBoletoFC(&impressora);
    CarregaTitulos(cobrancas);
    boleto_.Imprimir();

    Transaction transacao(ctx_.db);
    for (const Row& cobranca : cobrancas)
        GravaCobrancaImpressa(cobranca);
    transacao.Commit();
}

// A file whose accounts were not marked would send them to the bank twice, so the file has its name only once the
// remittance has committed. Until then it is "<name>.<company>-<number>.parcial", which tells what a crash left:
// the file of a committed remittance, or of one that never was.
QString CobrancaBancaria::GeraRemessa(const std::vector<Row>& cobrancas)
{
    const Params empresa{{"empresa", ctx_.IdEmpresaAtual}};
    Transaction transacao(ctx_.db);
    const int ultima =
        ctx_.db.Scalar("select cont_remessa from config where id_empresa = :empresa with lock", empresa).Int();
    ConcluiRemessasInterrompidas(ultima);
    const int numero = ultima + 1;
    const std::vector<Row> novas = TravaNaoEnviadas(cobrancas);
    CarregaTitulos(novas);

    const QString arquivo = GravaArquivoDeRemessa(numero);
    const QString provisorio = boleto_.NomeArqRemessa;
    auto descarta = qScopeGuard([&] { QFile::remove(JuntarCaminho(boleto_.DirArqRemessa, provisorio)); });
    for (const Row& cobranca : novas)
        GravaCobrancaRemessa(cobranca);
    GravaContadorRemessa(numero);
    transacao.Commit();
    descarta.dismiss();

    ctx_.config.linha = ctx_.db.SelectRow("select * from config where id_empresa = :empresa", empresa);
    if (!QFile::rename(JuntarCaminho(boleto_.DirArqRemessa, provisorio), arquivo) && !QFile::exists(arquivo))
        throw Erro(QString("A remessa %1 foi registrada, mas seu arquivo não pôde receber o nome %2. "
                           "Ele o receberá na próxima geração de remessa.")
                       .arg(numero)
                       .arg(arquivo));
    return arquivo;
}

QString CobrancaBancaria::NomeProvisorio(const QString& nome, int numero) const
{
    return QString("%1.%2-%3.parcial").arg(nome).arg(ctx_.IdEmpresaAtual).arg(numero);
}

// Runs with the counter locked, so that no other workstation is between its commit and its renaming.
void CobrancaBancaria::ConcluiRemessasInterrompidas(int ultima)
{
    static const QRegularExpression provisorio(R"(^(.+)\.(\d+)-(\d+)\.parcial$)");
    const QDir pasta(boleto_.DirArqRemessa);
    for (const QString& nome : pasta.entryList({"*.parcial"}, QDir::Files)) {
        const QRegularExpressionMatch partes = provisorio.match(nome);
        if (!partes.hasMatch() || partes.captured(2).toInt() != ctx_.IdEmpresaAtual)
            continue;
        if (partes.captured(3).toInt() > ultima) {
            QFile::remove(pasta.filePath(nome));
            continue;
        }
        const QString nomeFinal =
            QFile::exists(pasta.filePath(partes.captured(1))) ? boleto_.NomeDeRemessaLivre() : partes.captured(1);
        if (!QFile::rename(pasta.filePath(nome), pasta.filePath(nomeFinal)))
            throw Recusa("Erro ao gerar arquivo de remessa. Verifique!\n\nO arquivo " + pasta.filePath(nome) +
                         " de uma remessa já registrada não pôde receber seu nome.");
    }
}

// The database is asked, since the rows on the screen may be older than the last remittance.
std::vector<Row> CobrancaBancaria::TravaNaoEnviadas(const std::vector<Row>& cobrancas)
{
    std::vector<Row> novas;
    std::ranges::copy_if(cobrancas, std::back_inserter(novas), [this](const Row& cobranca) {
        return ctx_.db.Exists("select id from contas where id = :id and remessa_enviada = 'N' with lock",
                              {{"id", cobranca["ID"]}});
    });
    return novas;
}

QString CobrancaBancaria::GravaArquivoDeRemessa(int numero)
{
    try {
        const QString nome = boleto_.NomeDeRemessaLivre();
        boleto_.NomeArqRemessa = NomeProvisorio(nome, numero);
        boleto_.GerarRemessa(numero);
        return JuntarCaminho(boleto_.DirArqRemessa, nome);
    } catch (const Erro& erro) {
        throw Recusa("Erro ao gerar arquivo de remessa. Verifique!\n\n" + erro.Mensagem());
    }
}

QStringList CobrancaBancaria::ProcessaRetorno(const QString& arquivo, Contas& contas)
{
    boleto_.NomeArqRetorno = arquivo;
    boleto_.LerRetorno();
    return BaixaTitulos(ctx_.db, contas, boleto_.ListadeBoletos);
}

void CobrancaBancaria::GravaCobrancaImpressa(const Row& cobranca)
{
    ctx_.db.Update("contas", {{"ID", cobranca["ID"]}}, {{"BOLETO_IMPRESSO", "S"}});
}

void CobrancaBancaria::GravaCobrancaRemessa(const Row& cobranca)
{
    ctx_.db.Update("contas", {{"ID", cobranca["ID"]}}, {{"REMESSA_ENVIADA", "S"}});
}

void CobrancaBancaria::GravaContadorRemessa(int numero)
{
    ctx_.db.Update("config", {{"ID_EMPRESA", ctx_.IdEmpresaAtual}}, {{"CONT_REMESSA", numero}});
}

} // namespace velvora
