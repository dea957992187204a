// Caixa's CNAB 240: one batch with segments P, Q and R for each title, and the return's segments T, U and W.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/caixa.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes Caixa's 240-column remittance as one batch and reads the bank's return. File and batch
// headers come first, then segments P, Q and R for each title, then the two trailers, whose count
// and total are taken from the slip's list of titles. Helpers fill single records, and the class
// methods add them to the remittance in file order. In a return, segment T identifies the title, U
// brings its amounts and dates, and W adds reasons for a refusal.
constexpr Comando movimentos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "11"},
    {toRemessaDispensarJuros, "13"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};

constexpr Especie especies[] = {
    {u"CH", "01"},  {u"DM", "02"},  {u"DMI", "03"}, {u"DS", "04"},  {u"DSI", "05"}, {u"DR", "06"},  {u"LC", "07"},
    {u"NCC", "08"}, {u"NCE", "09"}, {u"NCI", "10"}, {u"NCR", "11"}, {u"NP", "12"},  {u"NPR", "13"}, {u"TM", "14"},
    {u"TS", "15"},  {u"NS", "16"},  {u"RC", "17"},  {u"FAT", "18"}, {u"ND", "19"},  {u"AP", "20"},  {u"ME", "21"},
    {u"PC", "22"},  {u"NF", "23"},  {u"DD", "24"},  {u"CPR", "25"},
};

// Each code is two characters and fills columns 61 and 62 of segment P with one literal, so a code
// of another length would leave a gap or run into the document number at 63.
constexpr Codificado<TVEVaResponEmissao> emissaoEDistribuicao[] = {
    {tbCliEmite, "20"},
    {tbBancoEmite, "11"},
    {tbBancoReemite, "41"},
    {tbBancoNaoReemite, "52"},
};

// Amounts are fifteen columns wide in this layout and dates eight. LerSegmentoT may replace the
// document number read here when the title's own number comes back as zeros.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 69, &TVEVaTitulo::NumeroDocumento},
    {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},
    {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},
    {63, 77, &TVEVaTitulo::ValorIOF},
    {78, 92, &TVEVaTitulo::ValorPago},
    {93, 107, &TVEVaTitulo::ValorRecebido},
    {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
    {123, 137, &TVEVaTitulo::ValorOutrosCreditos},
    {138, 145, &TVEVaTitulo::DataOcorrencia},
    {146, 153, &TVEVaTitulo::DataCredito},
};

QString Especie(const QString& especie)
{
    // Case does not matter, so "dm" gives "02", but blanks around the text are not removed.
    // Whatever the table lacks goes out as "99".
    const auto linha = std::ranges::find_if(
        especies, [&](const auto& especie240) { return especie240.valor.compare(especie, Qt::CaseInsensitive) == 0; });
    return linha == std::end(especies) ? "99" : linha->codigo;
}

// Agency, its digit and the issuer code: both headers carry this block, the batch's one position further on.
void IdentificarCedente(Registro& registro, int de, const TVEVaCedente& cedente, const QString& codigo)
{
    // All positions are counted from `de`. With 53, the file header's value, the agency is at 53
    // to 57, its digit at 58, the code at 59 to 64, the zeros at 65 to 71 and the last literal at
    // 72.
    registro.Digitos(de, de + 4, cedente.Agencia())
        .Texto(de + 5, de + 5, cedente.AgenciaDigito, '0')
        .Exato(de + 6, de + 11, codigo, "código do cedente")
        .Zeros(de + 12, de + 18)
        .Literal(de + 19, "0");
}

// Days after the due date, in a field of `largura` digits, or 0 for a date that is not later.
int DiasAposVencimento(const TVEVaTitulo& titulo, QDate data)
{
    // A due date on the 10th and a date on the 25th of the same month give 15. QDate::daysTo
    // returns 0 when either date is invalid, so a title without a date also ends up with 0.
    return int(std::max<qint64>(titulo.Vencimento.daysTo(data), 0));
}

Registro SegmentoP(Registro registro, const TVEVaCedente& cedente, const QString& codigo, const TVEVaTitulo& titulo,
                   const QString& nossoNumero)
{
    const bool desconto = titulo.ValorDesconto > 0;
    const int baixa = DiasAposVencimento(titulo, titulo.DataBaixa);
    // `nossoNumero` is either the full 17 digits or empty. When it is empty, both of its pieces
    // are filled with zeros, which keeps columns 41 to 57 numeric.
    registro.Digitos(18, 22, cedente.Agencia())
        .Texto(23, 23, cedente.AgenciaDigito, '0')
        .Exato(24, 29, codigo, "código do cedente")
        .Zeros(30, 40)
        .Texto(41, 42, nossoNumero.left(2), '0')
        .ComZeros(43, 57, nossoNumero.mid(2))
        .Literal(58, "112")
        .Literal(61, CodigoDe(emissaoEDistribuicao, cedente.ResponEmissao))
        .Texto(63, 73, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 106)
        .Texto(107, 108, Especie(titulo.Especie()))
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento)
        .Texto(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero);
    // A discount without its own date runs until the due date.
    EscreverEncargos240(
        registro, titulo, {CodigoDeJuros240(titulo), titulo.DataMoraJuros},
        {desconto ? "1" : "0", titulo.DataDesconto.isValid() ? titulo.DataDesconto : titulo.Vencimento});
    // Code and days for the baixa come from the same count: a date 15 days after the due date
    // writes "1" and 15, while no date, or one not after the due date, writes "2" and 0.
    return EscreverProtesto240(registro, CodigoDeProtesto240(titulo), titulo.DiasAteOProtesto())
        .Literal(224, baixa > 0 ? "1" : "2")
        .Numero(225, 227, baixa, "dias para baixa")
        .Literal(228, "09")
        .Zeros(230, 239);
}

Registro SegmentoR(Registro registro, const TVEVaTitulo& titulo)
{
    // The penalty's code, date and percentage are written together or not at all. Without a
    // percentage, columns 67 to 89 are zeros, the same span that date and value would take.
    registro.Zeros(18, 65);
    if (titulo.PercentualMulta > 0)
        registro.Literal(66, "2").Data(67, 74, titulo.InicioDaMulta()).Valor(75, 89, titulo.PercentualMulta, "multa");
    else
        registro.Literal(66, "0").Zeros(67, 89);
    return registro.Texto(180, 229, titulo.Sacado.Email);
}

// The issuer's account comes as account and digit, which together are its code.
void CopiarConta(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)
{
    // Columns 59 to 64 are where IdentificarCedente puts the six-digit code. A code of "123456"
    // there becomes account "12345", digit "6" and issuer code "123456".
    cedente.SetAgencia(cabecalho.Aparado(53, 57));
    cedente.AgenciaDigito = "0";
    cedente.SetConta(cabecalho.Aparado(59, 63));
    cedente.ContaDigito = cabecalho.Texto(64, 64);
    cedente.CodigoCedente = cabecalho.Aparado(59, 63) + cedente.ContaDigito;
}

} // namespace

void TVEVaCaixaEconomica::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // Taken before any record is added, so a code that is too long raises while the remittance has
    // neither of its headers.
    const QString codigo = CodigoDoCedente();
    Registro arquivo = CabecalhoDeArquivo240(*this, remessa, cedente.Nome);
    // Zeros() hands back the same record, so the block is written into `arquivo` itself, which the
    // next statement completes and adds.
    IdentificarCedente(arquivo.Zeros(33, 52), 53, cedente, codigo);
    remessa.Adicionar(arquivo.Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Numero(158, 163, remessa.Numero, "número da remessa")
                          .Literal(164, "050")
                          .Zeros(167, 171)
                          .Texto(192, 211, "REMESSA-PRODUCAO"));

    Registro lote = CabecalhoDoLote240(*this, remessa);
    // The batch header carries the issuer code twice: here at 34 to 39, and at 60 to 65 inside the
    // block that starts at 54.
    lote.Literal(14, "030").Exato(34, 39, codigo, "código do cedente").Zeros(40, 53);
    IdentificarCedente(lote, 54, cedente, codigo);
    remessa.Adicionar(lote.Numero(184, 191, remessa.Numero, "número da remessa").Zeros(200, 207));
}

void TVEVaCaixaEconomica::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    // An occurrence that the table lacks goes out as "01". The three segments of a title share
    // this one movement.
    const QLatin1StringView movimento(CodigoDe(movimentos, titulo.OcorrenciaOriginal.Tipo, "01"));
    // True for an empty number as well as for "000", since both counts are then equal. Such a
    // title skips NossoNumeroComposto, and with it the check of the portfolio, and segment P
    // carries seventeen zeros.
    const bool semNumero = titulo.NossoNumero().count('0') == titulo.NossoNumero().size();
    const QString nossoNumero = semNumero ? QString() : NossoNumeroComposto(titulo);
    const TVEVaSacado& sacado = titulo.Sacado;
    const TVEVaSacadoAvalista& avalista = sacado.SacadoAvalista;
    // "0" says that there is no avalista, which only an empty name decides; otherwise a company is
    // "2" and any other kind of person "1".
    const char* tipoDoAvalista = avalista.NomeAvalista.isEmpty() ? "0" : avalista.Pessoa == pJuridica ? "2" : "1";
    const SacadoDoSegmentoQ formato{.tipoDoSacado = sacado.Pessoa == pJuridica ? "2" : "1",
                                    .tipoDoAvalista = tipoDoAvalista,
                                    .bancoCorrespondente = false};
    remessa.Adicionar(SegmentoP(remessa.Segmento('P', movimento), Cedente(),
                                remessa.UmaVez<&TVEVaCaixaEconomica::CodigoDoCedente>(*this), titulo, nossoNumero));
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', movimento), sacado, formato));
    remessa.Adicionar(SegmentoR(remessa.Segmento('R', movimento), titulo));
}

void TVEVaCaixaEconomica::GerarRegistroTrailler240(Remessa& remessa) const
{
    // Total and count cover the whole list of titles, so they match the file only if segments were
    // written for each title in that list. An empty list gives zero for both.
    Currency total;
    for (const TVEVaTitulo& titulo : Boleto().ListadeBoletos)
        total += titulo.ValorDocumento;
    remessa.Adicionar(TrailerDoLote240(remessa)
                          .Numero(24, 29, qint64(Boleto().ListadeBoletos.size()), "títulos do lote")
                          .Valor(30, 46, total, "valor total dos títulos")
                          .Zeros(47, 92));
    // The file's trailer closes the remittance and has to come after the batch's.
    remessa.Adicionar(TrailerDoArquivo240(remessa));
}

void TVEVaCaixaEconomica::LerRetorno240(Retorno& retorno) const
{
    LerCabecalho240(retorno, CopiarConta);
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // The batch header is the second line of the file. Its date replaces the file's date only when
    // it is valid; otherwise DataArquivo keeps what it had.
    const LinhaDeRetorno& lote = retorno.Linhas().at(1);
    if (const QDate data = lote.Data(192, 199); data.isValid())
        retorno.DataArquivo = data;
    retorno.DataCreditoLanc = lote.Data(200, 207);
    // When the issuer is not copied from the file, the file's agency and six-digit code go to
    // ExigirConta together with the configured issuer code, and the issuer's data stay as they
    // are.
    if (!retorno.CopiaCedente())
        retorno.ExigirConta(cabecalho.Texto(53, 57), cabecalho.Texto(59, 64), Cedente().CodigoCedente);
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         [](const auto& linha, auto& titulo) { linha.Preencher(titulo, camposDoSegmentoU); },
                         [&](const auto& linha, auto& titulo) { LerSegmentoW(retorno, linha, titulo); });
}

void TVEVaCaixaEconomica::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    // The 17 digits arrive split: "14000000000000123" gives "14" as portfolio and
    // "000000000000123" as nosso número.
    titulo.SetCarteira(linha.Texto(40, 41));
    titulo.SetNossoNumero(linha.Texto(42, 56));
    const std::optional<qint64> banco = LerInteiro(linha.Texto(97, 99));
    // Text that is no number gives -1, and zero stands for Caixa itself: "000" becomes 104, while
    // "237" stays 237.
    titulo.Liquidacao.Banco = !banco ? -1 : *banco == 0 ? Numero : int(*banco);
    titulo.Liquidacao.Agencia = linha.Texto(100, 104);
    titulo.SeuNumero = linha.Aparado(106, 130);
    // Empty or all zeros: the nosso número then serves as both numbers, over the document number
    // that Preencher read. This needs SetNossoNumero to have run already.
    if (titulo.SeuNumero.count('0') == titulo.SeuNumero.size())
        titulo.SeuNumero = titulo.NumeroDocumento = titulo.NossoNumero();
    titulo.CodigoLiquidacao = linha.Texto(214, 215);
    titulo.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(int(linha.Inteiro(214, 215)));
    // Five codes of two characters, from 214 to 223. Pairs that read as zero are skipped, and the
    // first pair is the one also kept above as the liquidation code.
    for (int de = 214; de <= 222; de += 2) {
        if (linha.Inteiro(de, de + 1) != 0)
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
}

// A reason that is no number is kept as it came, with the text of reason 0.
void TVEVaCaixaEconomica::LerSegmentoW(const Retorno&, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // The kind comes from this segment's own columns and not from the title, because the text of a
    // reason depends on the occurrence it belongs to.
    const TVEVaTipoOcorrencia tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    titulo.MotivoRejeicaoComando << linha.Texto(29, 30);
    // Code and text are appended in pairs, so the same index in both lists means the same reason.
    titulo.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(tipo, int(linha.Inteiro(29, 30)));
}

} // namespace velvora::boleto
