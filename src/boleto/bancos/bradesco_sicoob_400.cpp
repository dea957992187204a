// Bradesco-SICOOB's CNAB 400: the remittance, with a second record for the slip's further messages, and the
// return, whose reasons are Bradesco's pairs.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/bradesco_sicoob.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes and reads CNAB 400 files in Bradesco's layout for SICOOB's slips. Each title gives a type
// 1 detail whose number is the eleven-digit base with its check digit, then a type 2 record if the
// message goes beyond one line. On return, the issuer's account comes from the header and its tax
// number from the first detail; without copying they are checked first, and in either case they
// are then stored before the titles are read.
constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"},
                                {u"ND", "11"}, {u"DS", "12"}, {u"OU", "99"}};

// There is no row for pOutras, so the lookups pass "00" as the code for an unlisted person.
constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}};

// The width in columns of one message line, not a number of lines.
constexpr int linhasDaMensagem = 80;

QString CodigoEmSete(const TVEVaCedente& cedente)
{
    return AjustarZeros(cedente.CodigoCedente, 7);
}

// The width differs by record: 13 places fill 27 to 39 of the header, and 10 fill 21 to 30 of the
// detail. In both, the issuer's code starts in the very next column.
QString AgenciaComDigito(const TVEVaCedente& cedente, int largura)
{
    return AjustarZeros(cedente.Agencia() + cedente.AgenciaDigito, largura);
}

// The length of the result matters to the caller: a protest gives two characters, and the days are
// written separately, while the other cases give all four. The protest is tested first, so it wins
// over movement "31" and the title's own instructions.
QString Instrucao(const TVEVaTitulo& titulo, QLatin1StringView movimento)
{
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento)
        return QStringLiteral("06");
    if (movimento == "31")
        return QStringLiteral("9999");
    return AjustarZeros(titulo.Instrucao1.trimmed(), 2) + AjustarZeros(titulo.Instrucao2.trimmed(), 2);
}

// The lines of the slip's message after its first, which the type-1 record carries.
void EscreverMensagens(const TVEVaTitulo& titulo, Remessa& remessa)
{
    // The first line already travels in the detail, so there is nothing to add.
    if (titulo.Mensagem.size() < 2)
        return;
    Registro mensagens(400);
    mensagens.Literal(1, "2");
    for (int linha = 1; linha <= 4; ++linha) {
        const int de = 2 + (linha - 1) * linhasDaMensagem;
        mensagens.Texto(de, de + linhasDaMensagem - 1, titulo.Mensagem.value(linha));
    }
    mensagens.Numero(367, 369, LerInteiro(titulo.Carteira().trimmed()).value_or(0), "carteira").Zeros(370, 394);
    remessa.AdicionarNumerado(mensagens.EmMaiusculas());
}

} // namespace

void TVEVaBancoBradescoSICOOB::GerarRegistroHeader400(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Literal(27, AgenciaComDigito(cedente, 13))
        .Literal(40, AjustarZeros(cedente.CodigoCedente, 7))
        .Literal(109, "SX")
        .Numero(111, 117, remessa.Numero, "número da remessa");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoBradescoSICOOB::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const TVEVaSacadoAvalista& avalista = sacado.SacadoAvalista;
    // An occurrence type without a command is sent as "01".
    const QLatin1StringView movimento(CodigoDe(comandosDoEstiloBradesco, titulo.OcorrenciaOriginal.Tipo, "01"));
    const QDate desconto = DesdeDoisMil(titulo.DataDesconto);
    const QString instrucao = Instrucao(titulo, movimento);
    // Kept in a variable so that columns 71 to 81 and the digit in 82 come from the same base.
    const QString base = MontarNossoNumeroBase(titulo);
    Registro detalhe(400);
    // AgenciaComDigito also needs a width, so a small lambda fixes it at 10 to give UmaVez a
    // function of the issuer alone.
    detalhe.Literal(1, "1")
        .Zeros(2, 20)
        .Literal(21, remessa.UmaVez<[](const TVEVaCedente& de) { return AgenciaComDigito(de, 10); }>(cedente))
        .Literal(31, remessa.UmaVez<CodigoEmSete>(cedente))
        .Texto(38, 62, titulo.SeuNumero)
        .Zeros(63, 70)
        .Exato(71, 81, base, "nosso número")
        .Literal(82, DigitoDaBase(base))
        .Valor(83, 92, titulo.ValorDescontoAntDia, "desconto por dia")
        .Literal(93, cedente.ResponEmissao == tbCliEmite ? "2N" : "1N")
        .Literal(109, movimento)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Zeros(140, 147)
        .Texto(148, 149, CodigoDaEspecie(especies, titulo.Especie()))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Literal(157, instrucao)
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, desconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento");
    // Two characters mean a protest, with 159 and 160 still open: five days complete "06" as
    // "0605". A four-character instruction already fills those columns and must not be
    // overwritten.
    if (instrucao.size() == 2)
        detalhe.Numero(159, 160, titulo.DiasAteOProtesto(), "dias de protesto");
    // Only columns 315 to 326 are left for the first message line here, because the guarantor's
    // data takes the end of the record.
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa, "00"),
                       .endereco = {sacado.Logradouro, u" ", sacado.Numero, u" ", sacado.Bairro, u" ", sacado.Cidade,
                                    u" ", sacado.UF}})
        .Texto(315, 326, titulo.Mensagem.value(0))
        .Digitos(327, 334, sacado.CEP, Lado::Direita, ' ')
        .Digitos(336, 349, avalista.CNPJCPF)
        .Literal(350, CodigoDe(pessoas, avalista.Pessoa, "00"))
        .Texto(352, 394, avalista.NomeAvalista);
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
    // Comes after the detail is added, since the message record names no title and belongs to the
    // one before it.
    EscreverMensagens(titulo, remessa);
}

void TVEVaBancoBradescoSICOOB::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 109, 113);
    const QString agencia = cabecalho.Aparado(101, 104);
    const QString conta = cabecalho.Aparado(106, 112);

    const bool temDetalhe = retorno.Linhas().size() > 2;
    // Without a detail the type falls to company and the document stays empty, but neither is
    // used, as each use below is guarded by temDetalhe.
    const TVEVaPessoa tipo = temDetalhe && retorno.Linhas()[1].Inteiro(2, 3) == 1 ? pFisica : pJuridica;
    const QString documento = temDetalhe ? retorno.Linhas()[1].Texto(4, 17) : QString();
    // These checks must precede the assignments below, which replace the issuer's data with the
    // file's and would leave nothing of its own to compare.
    if (!retorno.CopiaCedente()) {
        if (temDetalhe)
            retorno.ExigirInscricao(documento);
        retorno.ExigirConta(agencia, conta);
    }
    TVEVaCedente& cedente = retorno.Cedente();
    cedente.Nome = cabecalho.Aparado(47, 76);
    if (temDetalhe)
        retorno.CopiarInscricao(tipo, documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = cabecalho.Texto(105, 105);
    cedente.SetConta(conta);
    cedente.ContaDigito = cabecalho.Texto(113, 113);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoBradescoSICOOB::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha,
                                             TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalheDoEstiloBradesco);
    const int ocorrencia = int(linha.Inteiro(109, 110));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    titulo.SetCarteira(linha.Texto(108, 108));
    // Only the last six of the eleven columns are the title's own number; 71 to 75 hold the year
    // and the convênio. From "24123000045" it keeps "000045", and storing the whole would make
    // MontarNossoNumeroBase add the prefix again.
    titulo.SetNossoNumero(linha.Texto(76, 81));
    LerMotivosDoEstiloBradesco(retorno, linha, titulo, ocorrencia);
}

} // namespace velvora::boleto
