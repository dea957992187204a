// Santander's CNAB 240: one batch with segments P, Q, R and S for each title, and the return's segments T and U.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/santander.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "10"},
    {toRemessaCancelarDesconto, "11"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaNaoProtestar, "98"},
};

constexpr Codificado<TVEVaCaracTitulo> cobrancas[] = {
    {tcSimples, "1"}, {tcVinculada, "5"}, {tcCaucionada, "3"}, {tcDescontada, "4"}};

constexpr Especie especies[] = {
    {u"DM", "02"}, {u"DS", "04"}, {u"NP", "12"}, {u"NR", "13"}, {u"RC", "17"}, {u"AP", "20"}, {u"CH", "97"},
};

// A code that reads the same in both directions: its kind is the layout's.
constexpr int lidasPelaTabela[] = {2, 6, 9, 11, 12, 13, 14};

// The kinds that a segment T gives its other codes; a code of neither list leaves the title as it was made.
constexpr Codificado<TVEVaTipoOcorrencia> ocorrenciasDoSegmentoT[] = {
    {toRetornoRegistroRecusado, "03"},
    {toRetornoInstrucaoRejeitada, "26"},
    {toRetornoAlteracaoDadosRejeitados, "30"},
    {toRetornoTransferenciaCarteiraEntrada, "04"},
    {toRetornoTransferenciaCarteiraBaixa, "05"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
    {toRetornoRecebimentoInstrucaoProtestar, "19"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
    {toRetornoEntradaEmCartorio, "23"},
    {toRetornoRetiradoDeCartorio, "24"},
    {toRetornoBaixaPorProtesto, "25"},
    {toRetornoAlteracaoUsoCedente, "27"},
    {toRetornoDebitoTarifas, "28"},
    {toRetornoOcorrenciasDoSacado, "29"},
    {toRetornoIOFInvalido, "32"},
    {toRetornoTituloDDAReconhecidoPagador, "51"},
    {toRetornoTituloDDANaoReconhecidoPagador, "52"},
    {toRetornoTituloDDARecusadoCIP, "53"},
};
// The refusals, whose segment T carries the reasons.
constexpr QStringView comMotivos[] = {u"03", u"26", u"30"};

constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {55, 69, &TVEVaTitulo::SeuNumero},
    {55, 69, &TVEVaTitulo::NumeroDocumento},
    {70, 77, &TVEVaTitulo::Vencimento},
    {78, 92, &TVEVaTitulo::ValorDocumento},
    {194, 208, &TVEVaTitulo::ValorDespesaCobranca},
};

const char* TipoDeInscricao(const TVEVaCedente& cedente)
{
    return cedente.TipoInscricao == pFisica ? "1" : "2";
}

// The species by its letters, or one of the bank's codes as it is.
QString CodigoDeEspecie(const TVEVaTitulo& titulo)
{
    const QString especie = titulo.Especie().trimmed();
    if (const char* codigo = CodigoDe(especies, QStringView(especie)); *codigo)
        return codigo;
    constexpr QStringView codigos[] = {u"02", u"04", u"12", u"13", u"17", u"20", u"97", u"98"};
    if (std::ranges::find(codigos, QStringView(especie)) == std::end(codigos))
        throw ErroDeBoleto("Espécie de documento informada incorretamente!", {Ajuste::Especie});
    return especie;
}

// The protest code: "1" where the title is to be protested and names none.
QString CodigoDeProtesto(const TVEVaTitulo& titulo)
{
    if (titulo.DiasAteOProtesto() == 0)
        return QStringLiteral("0");
    const QString codigo = titulo.Instrucao1.trimmed();
    if (codigo.isEmpty())
        return QStringLiteral("1");
    if (codigo.size() != 1 || !QStringView(u"01239").contains(codigo))
        throw ErroDeBoleto("Código de protesto informado incorretamente!");
    return codigo;
}

// The write-off code: "2" where the title names none.
QString CodigoDeBaixa(const TVEVaTitulo& titulo)
{
    const QString codigo = titulo.Instrucao2.trimmed();
    if (codigo.isEmpty())
        return QStringLiteral("2");
    if (codigo.size() != 1 || !QStringView(u"123").contains(codigo))
        throw ErroDeBoleto("Código de Baixa/Devolução informado incorretamente!");
    return codigo;
}

QString LinhasDaMensagem(const TVEVaTitulo& titulo, int de, int ate)
{
    QString linhas;
    for (int linha = de; linha < std::min<int>(ate, int(titulo.Mensagem.size())); ++linha)
        linhas += titulo.Mensagem[linha].left(40).leftJustified(40);
    return linhas;
}

// The agency and account as the segments carry them, with their digits.
QString AgenciaDoSegmento(const TVEVaCedente& cedente)
{
    return SomenteNumeros(cedente.Agencia()) + cedente.AgenciaDigito;
}

QString ContaDoSegmento(const TVEVaCedente& cedente)
{
    return SomenteNumeros(cedente.Conta()).right(9) + SomenteNumeros(cedente.ContaDigito);
}

} // namespace

void TVEVaBancoSantander::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    remessa.Adicionar(Registro(240)
                          .Literal(1, remessa.Banco + "00000")
                          .Literal(17, TipoDeInscricao(cedente))
                          .Digitos(18, 32, cedente.DigitosDoCNPJCPF())
                          .ADireita(33, 47, cedente.CodigoTransmissao.trimmed())
                          .Texto(73, 102, cedente.Nome)
                          .Texto(103, 132, "BANCO SANTANDER")
                          .Literal(143, "1")
                          .Data(144, 151, remessa.GeradaEm.date())
                          .Numero(158, 163, remessa.Numero, "número da remessa")
                          .Literal(164, "040")
                          .EmMaiusculas());
    remessa.Adicionar(Registro(240)
                          .Literal(1, remessa.Banco + "00011R01")
                          .Literal(14, "030")
                          .Literal(18, TipoDeInscricao(cedente))
                          .Digitos(19, 33, cedente.DigitosDoCNPJCPF())
                          .ADireita(54, 68, cedente.CodigoTransmissao.trimmed())
                          .Texto(74, 103, cedente.Nome)
                          .Numero(184, 191, remessa.Numero, "número da remessa")
                          .Data(192, 199, remessa.GeradaEm.date())
                          .EmMaiusculas());
}

void TVEVaBancoSantander::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const QLatin1StringView movimento(CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"));
    const QString& agencia = remessa.UmaVez<AgenciaDoSegmento>(cedente);
    const QString& conta = remessa.UmaVez<ContaDoSegmento>(cedente);
    const QLatin1StringView cobranca(CodigoDe(cobrancas, titulo.CaracTitulo));
    if (cobranca.isEmpty())
        throw ErroDeCampo("a característica do título não tem código de cobrança no Santander.");
    const QString especie = CodigoDeEspecie(titulo);
    const QString protesto = CodigoDeProtesto(titulo);
    const QString baixa = CodigoDeBaixa(titulo);
    const bool temDesconto = titulo.ValorDesconto > 0 && titulo.DataDesconto.isValid();
    const QDate juros = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();

    Registro segmentoP = remessa.Segmento('P', movimento);
    segmentoP.ComZeros(18, 22, agencia)
        .ComZeros(23, 32, conta)
        .ComZeros(33, 42, conta)
        .Exato(45, 56, ZerosEsquerda(titulo.NossoNumero(), 12), "nosso número")
        .Literal(57, CalcularDigitoVerificador(titulo))
        .Literal(58, cobranca)
        .Literal(59, cedente.TipoCarteira == tctRegistrada ? "1" : "2")
        .Literal(60, cedente.TipoDocumento == 2 ? "2" : "1")
        .Texto(63, 77, titulo.SeuNumero)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Literal(107, especie)
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento);
    EscreverEncargos240(segmentoP, titulo, {CodigoDeJuros240(titulo), juros},
                        {temDesconto ? "2" : "0", titulo.DataDesconto});
    EscreverProtesto240(segmentoP.Texto(196, 220, titulo.NossoNumero()), qPrintable(protesto),
                        titulo.DiasAteOProtesto())
        .Literal(224, baixa)
        .Literal(225, "0")
        .Numero(226, 227, titulo.DataBaixa.isValid() ? std::abs(titulo.Vencimento.daysTo(titulo.DataBaixa)) : 0,
                "dias para baixa")
        .Literal(228, "00");
    remessa.Adicionar(segmentoP);

    const TVEVaSacado& sacado = titulo.Sacado;
    PagadorDoSegmentoQ pagador(sacado);
    for (QStringView* texto : {&pagador.nome, &pagador.bairro, &pagador.cidade})
        *texto = texto->trimmed();
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', movimento), pagador,
                                   {.tipoDoSacado = TipoDePessoa240(sacado.Pessoa),
                                    .tipoDoAvalista = TipoDoAvalista240(sacado.SacadoAvalista)})
                          .Zeros(213, 221));

    remessa.Adicionar(remessa.Segmento('R', movimento)
                          .Literal(18, "0")
                          .Zeros(19, 41)
                          .Literal(66, "1")
                          .DataOuZeros(67, 74, juros)
                          .Valor(75, 89, titulo.ValorDocumento * titulo.PercentualMulta / 100, "multa")
                          .Texto(100, 179, LinhasDaMensagem(titulo, 0, 2)));

    remessa.Adicionar(remessa.Segmento('S', movimento).Literal(18, "2").Texto(19, 218, LinhasDaMensagem(titulo, 2, 7)));
}

void TVEVaBancoSantander::GerarRegistroTrailler240(Remessa& remessa) const
{
    remessa.Adicionar(TrailerDoLote240(remessa));
    remessa.Adicionar(TrailerDoArquivo240(remessa));
}

void TVEVaBancoSantander::LerRetorno240(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    if (LerInteiro(cabecalho.Texto(1, 3)).value_or(-1) != Numero)
        throw ErroDeBoleto(Boleto().NomeArqRetorno + "não é um arquivo de retorno do banco\r\n" + Nome);
    const QString inscricao = SomenteNumeros(cabecalho.Texto(18, 32)).right(14);
    const QString agencia = cabecalho.Texto(33, 36);
    const QString conta = SomenteNumeros(cabecalho.Texto(38, 46));
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        retorno.CopiarInscricao(cabecalho.Letra(17) == '1' ? pFisica : pJuridica, inscricao);
        cedente.Nome = cabecalho.Texto(73, 102);
        cedente.CodigoCedente = cabecalho.Texto(53, 61);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = cabecalho.Texto(37, 37);
        cedente.SetConta(conta);
        cedente.ContaDigito = cabecalho.Texto(47, 47);
    } else {
        retorno.ExigirInscricao(inscricao);
        retorno.ExigirConta(agencia, conta);
    }
    retorno.DataArquivo = cabecalho.Data(144, 151);
    retorno.NumeroArquivo = int(cabecalho.Inteiro(158, 163));

    retorno.LerSegmentos(
        Retorno::Segmento::SoLetra, [&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
        [](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            const Currency documento = titulo.ValorDocumento;
            LerSegmentoUPadrao(linha, titulo);
            titulo.ValorDocumento = std::max(documento, titulo.ValorRecebido);
        });
}

void TVEVaBancoSantander::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // The number and its digit, one more than a title of ours has.
    titulo.SetNossoNumeroSemLimite(linha.Texto(41, 53));
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.SetCarteira(linha.Texto(54, 54));
    titulo.Sacado.Pessoa = linha.Letra(128) == '1' ? pFisica : pJuridica;
    titulo.Sacado.CNPJCPF = linha.Aparado(129, 143);
    titulo.Sacado.NomeSacado = linha.Aparado(144, 183);

    const QString codigo = linha.Texto(16, 17);
    if (std::ranges::find(comMotivos, QStringView(codigo)) != std::end(comMotivos)) {
        for (int de = 209; de <= 217; de += 2) {
            if (linha.Inteiro(de, de + 1) > 0)
                retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
        }
    }
    if (std::ranges::count(lidasPelaTabela, linha.Inteiro(16, 17)) && LerInteiro(codigo))
        titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    else if (const auto tipo = ValorDe(ocorrenciasDoSegmentoT, codigo))
        titulo.OcorrenciaOriginal.Tipo = *tipo;
}

} // namespace velvora::boleto
