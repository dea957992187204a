// Banco do Brasil's CNAB 240: one batch, with segments P, Q and R for each title.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/brasil.h"
#include "boleto/boleto.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

constexpr const char* banco = "001";

constexpr Comando movimentos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaAlterarNomeEnderecoSacado, "12"},
    {toRemessaDispensarJuros, "31"},
};

constexpr Especie especies[] = {
    {u"DM", "02"}, {u"DS", "04"}, {u"NP", "12"}, {u"NS", "16"}, {u"RC", "17"}, {u"ND", "19"},
};

constexpr Codificado<TVEVaResponEmissao> emissaoEDistribuicao[] = {
    {tbCliEmite, "22"},
    {tbBancoEmite, "11"},
    {tbBancoReemite, "41"},
    {tbBancoNaoReemite, "52"},
};

constexpr Codificado<TVEVaCaracTitulo> caracteristicas[] = {
    {tcSimples, "1"}, {tcVinculada, "2"}, {tcCaucionada, "3"}, {tcDescontada, "4"}, {tcVendor, "5"},
};

constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},        {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},         {106, 130, &TVEVaTitulo::SeuNumero},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// The file's name field takes printable ASCII alone.
QString NomeSimples(const QString& nome)
{
    QString simples = TirarAcentos(nome).toUpper();
    std::ranges::replace_if(
        simples, [](QChar letra) { return letra.unicode() > '~'; }, QChar(' '));
    return simples;
}

// Both headers carry this block, the batch header one position further on.
void IdentificarConvenio(Registro& registro, int de, const TVEVaCedente& cedente, const QString& carteira)
{
    registro.ComZeros(de, de + 8, cedente.Convenio.trimmed())
        .Literal(de + 9, "0014")
        .Exato(de + 13, de + 14, carteira, "carteira")
        .ComZeros(de + 15, de + 17, cedente.Modalidade.trimmed())
        .Digitos(de + 20, de + 24, cedente.Agencia())
        .ComZeros(de + 25, de + 25, cedente.AgenciaDigito)
        .Digitos(de + 26, de + 37, cedente.Conta())
        .ComZeros(de + 38, de + 38, cedente.ContaDigito);
}

const char* TipoDeInscricao(const TVEVaCedente& cedente)
{
    return cedente.TipoInscricao == pFisica ? "1" : "2";
}

Registro CabecalhoDoArquivo(const TVEVaCedente& cedente, const QString& carteira, const Remessa& remessa)
{
    Registro registro(240);
    registro.Literal(1, banco).Zeros(4, 8).Literal(18, TipoDeInscricao(cedente)).Digitos(19, 32, cedente.CNPJCPF());
    IdentificarConvenio(registro, 33, cedente, carteira);
    return registro.Texto(73, 102, NomeSimples(cedente.Nome))
        .Literal(103, "BANCO DO BRASIL")
        .Literal(143, "1")
        .Data(144, 151, remessa.GeradaEm.date())
        .Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
        .Numero(158, 163, remessa.Numero, "número da remessa")
        .Literal(164, "030")
        .Zeros(167, 171)
        .Zeros(192, 211)
        .Literal(223, "CSP")
        .Zeros(226, 228);
}

Registro CabecalhoDoLote(const TVEVaCedente& cedente, const QString& carteira, const Remessa& remessa)
{
    Registro registro(240);
    registro.Literal(1, banco)
        .Literal(4, "0001")
        .Literal(8, "1R")
        .Literal(10, "0100")
        .Literal(14, "020")
        .Literal(18, TipoDeInscricao(cedente))
        .Digitos(19, 33, cedente.CNPJCPF());
    IdentificarConvenio(registro, 34, cedente, carteira);
    return registro.Texto(74, 103, cedente.Nome)
        .Numero(184, 191, remessa.Numero, "número da remessa")
        .Data(192, 199, remessa.GeradaEm.date())
        .Zeros(200, 207);
}

const char* CodigoDaCarteira(const TVEVaTitulo& titulo)
{
    const TVEVaCaracTitulo caracteristica = titulo.CaracTitulo;
    bool propria = false;
    switch (LerInteiro(titulo.Carteira()).value_or(0)) {
    case 11: propria = caracteristica != tcVendor; break;
    case 12: propria = caracteristica == tcSimples; break;
    case 17: propria = caracteristica != tcSimples && caracteristica != tcVendor; break;
    case 31:
    case 51: propria = true; break;
    }
    return propria ? CodigoDe(caracteristicas, caracteristica) : "7";
}

void EscreverEncargos(Registro& segmentoP, const TVEVaTitulo& titulo)
{
    if (titulo.ValorMoraJuros > 0) {
        segmentoP.Literal(118, "1")
            .DataOuZeros(119, 126, titulo.DataMoraJuros)
            .Valor(127, 141, titulo.ValorMoraJuros, "juros de mora");
    } else {
        segmentoP.Literal(118, "3").Zeros(119, 141);
    }
    if (titulo.ValorDesconto > 0) {
        segmentoP.Literal(142, titulo.DataDesconto.isValid() ? "1" : "3")
            .DataOuZeros(143, 150, titulo.DataDesconto)
            .Valor(151, 165, titulo.ValorDesconto, "desconto");
    } else {
        segmentoP.Zeros(142, 165);
    }
    segmentoP.Valor(166, 180, titulo.ValorIOF, "IOF").Valor(181, 195, titulo.ValorAbatimento, "abatimento");
}

// The bank counts up to five days as working days, and more as calendar days.
const char* CodigoDoProtesto(int dias)
{
    if (dias == 0)
        return "3";
    return dias > 5 ? "1" : "2";
}

Registro SegmentoP(Registro registro, const TVEVaCedente& cedente, const TVEVaTitulo& titulo,
                   const QString& nossoNumero)
{
    const QString especie = CodigoDe(especies, titulo.EspecieDoc);
    registro.ComZeros(18, 22, cedente.Agencia())
        .ComZeros(23, 23, cedente.AgenciaDigito)
        .ComZeros(24, 35, cedente.Conta())
        .ComZeros(36, 36, cedente.ContaDigito)
        .Texto(38, 57, nossoNumero)
        .Literal(58, CodigoDaCarteira(titulo))
        .Literal(59, "1")
        .Numero(60, 60, cedente.TipoDocumento, "tipo de documento")
        .Literal(61, CodigoDe(emissaoEDistribuicao, cedente.ResponEmissao))
        .Texto(63, 77, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Texto(107, 108, especie.isEmpty() ? titulo.EspecieDoc : especie)
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento);
    EscreverEncargos(registro, titulo);
    return registro.Texto(196, 220, titulo.SeuNumero)
        .Literal(221, CodigoDoProtesto(titulo.DiasAteOProtesto()))
        .Numero(222, 223, titulo.DiasAteOProtesto(), "dias para protesto")
        .Zeros(224, 227)
        .Literal(228, "09")
        .Zeros(230, 239);
}

const char* TipoDoAvalista(const TVEVaSacadoAvalista& avalista)
{
    if (avalista.Pessoa == pJuridica)
        return "2";
    return avalista.CNPJCPF.isEmpty() ? "0" : "1";
}

Registro SegmentoQ(Registro registro, const TVEVaSacado& sacado)
{
    const TVEVaSacadoAvalista& avalista = sacado.SacadoAvalista;
    return registro.Literal(18, sacado.Pessoa == pJuridica ? "2" : "1")
        .Digitos(19, 33, sacado.CNPJCPF)
        .Texto(34, 73, sacado.NomeSacado)
        .Texto(74, 113, sacado.Logradouro + " " + sacado.Numero + " " + sacado.Complemento)
        .Texto(114, 128, sacado.Bairro)
        .Digitos(129, 136, sacado.CEP)
        .Texto(137, 151, sacado.Cidade)
        .Texto(152, 153, sacado.UF)
        .Literal(154, TipoDoAvalista(avalista))
        .Digitos(155, 169, avalista.CNPJCPF)
        .Texto(170, 209, avalista.NomeAvalista)
        .Zeros(210, 212);
}

Registro SegmentoR(Registro registro, const TVEVaTitulo& titulo)
{
    registro.Zeros(18, 65);
    if (titulo.PercentualMulta > 0)
        registro.Literal(66, "2").Data(67, 74, titulo.InicioDaMulta()).Valor(75, 89, titulo.PercentualMulta, "multa");
    else
        registro.Zeros(66, 89);
    return registro.Zeros(200, 240);
}

void CopiarCedente(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)
{
    cedente.Nome = cabecalho.Aparado(73, 102);
    cedente.Convenio = QString::number(cabecalho.Inteiro(33, 41));
    cedente.SetAgencia(cabecalho.Aparado(53, 57));
    cedente.AgenciaDigito = cabecalho.Letra(58);
    cedente.SetConta(cabecalho.Aparado(59, 70));
    cedente.ContaDigito = cabecalho.Letra(71);
}

} // namespace

void TVEVaBancoBrasil::GerarRegistroHeader240(Remessa& remessa) const
{
    const QString& carteira = Boleto().ListadeBoletos.front().Carteira();
    remessa.Adicionar(CabecalhoDoArquivo(Cedente(), carteira, remessa));
    remessa.Adicionar(CabecalhoDoLote(Cedente(), carteira, remessa));
}

QString TVEVaBancoBrasil::NossoNumero240(const TVEVaTitulo& titulo) const
{
    const bool carteiraDoBanco = QStringList{"11", "12", "15", "17", "31", "51"}.contains(titulo.Carteira());
    const bool semNumero = titulo.NossoNumero().count('0') == titulo.NossoNumero().size();
    if (carteiraDoBanco && semNumero && Cedente().ResponEmissao != tbCliEmite)
        return QString(20, '0'); // the bank numbers the title
    return MontarCampoNossoNumero(titulo).remove('-');
}

void TVEVaBancoBrasil::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const QString movimento = CodigoDe(movimentos, titulo.OcorrenciaOriginal.Tipo, "01");
    remessa.Adicionar(SegmentoP(remessa.Segmento(banco, "P", movimento), Cedente(), titulo, NossoNumero240(titulo)));
    remessa.Adicionar(SegmentoQ(remessa.Segmento(banco, "Q", movimento), titulo.Sacado));
    remessa.Adicionar(SegmentoR(remessa.Segmento(banco, "R", movimento), titulo));
}

void TVEVaBancoBrasil::GerarRegistroTrailler240(Remessa& remessa) const
{
    // The batch has all records so far but the file's header, and this trailer besides.
    remessa.Adicionar(Registro(240)
                          .Literal(1, banco)
                          .Literal(4, "0001")
                          .Literal(8, "5")
                          .Numero(18, 23, remessa.Registros(), "registros do lote")
                          .Zeros(24, 115));
    remessa.Adicionar(Registro(240)
                          .Literal(1, banco)
                          .Literal(4, "9999")
                          .Literal(8, "9")
                          .Literal(18, "000001")
                          .Numero(24, 29, remessa.Registros() + 1, "registros do arquivo"));
}

void TVEVaBancoBrasil::LerRetorno240(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    retorno.ExigirBanco();
    retorno.DataArquivo = cabecalho.Data(144, 151);
    retorno.NumeroArquivo = int(cabecalho.Inteiro(158, 163));

    const TVEVaPessoa tipo = cabecalho.Letra(18) == '1' ? pFisica : pJuridica;
    if (retorno.CopiaCedente()) {
        retorno.CopiarInscricao(tipo, cabecalho.Texto(19, 32));
        CopiarCedente(cabecalho, retorno.Cedente());
    } else {
        retorno.ExigirInscricao(cabecalho.Texto(19, 32));
        retorno.Cedente().TipoInscricao = tipo;
    }
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         LerSegmentoUPadrao);
}

void TVEVaBancoBrasil::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.SetCarteira(linha.Letra(58));

    // From position 38: 17 digits, or else 11 that end in the sequence, and their check digit.
    if (Convenio().size() >= 7)
        titulo.SetNossoNumero(linha.Texto(45, 54));
    else if (SoDigitos(linha.Texto(38, 54)))
        titulo.SetNossoNumeroSemLimite(linha.Texto(38, 54));
    else
        titulo.SetNossoNumero(linha.Texto(38, 48).right(DigitosDaSequencia()));

    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    for (int de = 214; de <= 222; de += 2) {
        if (!linha.Aparado(de, de + 1).isEmpty())
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
    if (titulo.NumeroDocumento.trimmed().isEmpty())
        titulo.NumeroDocumento = titulo.NossoNumero();
}

} // namespace velvora::boleto
