// Safra-Bradesco: Bradesco's slip, and the CNAB 400 files of Safra's layout.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/bancos/safra_bradesco.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

#include <QStringBuilder>

namespace velvora::boleto {
namespace {

constexpr int numeroDoSafra = 422;

constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaDispensarJuros, "11"},
    {toRemessaAlterarSeuNumero, "08"},
    {toRemessaAlterarUsoEmpresa, "07"},
    {toRemessaNaoProtestar, "10"},
};

constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "09"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}};

// As the return reads it back.
constexpr int digitosNoArquivo = 9;

QString NumeroDaRemessa(const Remessa& remessa)
{
    return ZerosEsquerda(remessa.Numero, 3).right(3);
}

QString CodigoEmQuatorze(const TVEVaCedente& cedente)
{
    return AjustarZeros(cedente.CodigoCedente, 14);
}

QString BancoEZeros(const TVEVaBancoClass& banco)
{
    return banco.NumeroDosArquivosComTresDigitos() + "00000";
}

// Only with the protest instruction, "10".
qint64 DiasDeProtesto(const TVEVaTitulo& titulo)
{
    return titulo.Instrucao2.trimmed().compare("10", Qt::CaseInsensitive) == 0 ? titulo.DiasAteOProtesto() : 0;
}

bool MesmoNumero(const QString& a, const QString& b)
{
    return LerInteiro(SomenteNumeros(a)).value_or(0) == LerInteiro(SomenteNumeros(b)).value_or(0);
}

} // namespace

TVEVaBancoSafraBradesco::TVEVaBancoSafraBradesco(const TVEVaBoleto& boleto)
    : TVEVaBancoBradesco(boleto, {.NumeroNosArquivos = numeroDoSafra, .NomeNosArquivos = "SAFRA"})
{
}

TVEVaTipoOcorrencia TVEVaBancoSafraBradesco::CodOcorrenciaToTipoRemessa(int codigo) const
{
    return TVEVaBancoClass::CodOcorrenciaToTipoRemessa(codigo);
}

void TVEVaBancoSafraBradesco::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Literal(27, AjustarZeros(Cedente().CodigoCedente, 14)).Literal(392, NumeroDaRemessa(remessa));
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoSafraBradesco::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    Registro detalhe(400);
    detalhe.Literal(1, "1")
        .Literal(2, CodigoDe(pessoas, cedente.TipoInscricao, "03"))
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .Literal(18, remessa.UmaVez<CodigoEmQuatorze>(cedente))
        .Literal(63, UltimosDigitosDoNossoNumero(titulo, digitosNoArquivo))
        .Literal(102, "000")
        .Numero(106, 107, DiasDeProtesto(titulo), "dias de protesto")
        .Texto(108, 108, titulo.Carteira().mid(1, 1))
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.SeuNumero)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, remessa.UmaVez<BancoEZeros>(*this))
        .Texto(148, 149, CodigoDaEspecie(especies, titulo.Especie().toUpper()))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .Literal(157, QString(AjustarZeros(titulo.Instrucao1, 2) % AjustarZeros(titulo.Instrucao2, 2)))
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, titulo.DataDesconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento");
    EscreverSacado400(
        detalhe, sacado,
        {.tipo = CodigoDe(pessoas, sacado.Pessoa, "03"), .endereco = {sacado.Logradouro, u" ", sacado.Numero}})
        .Texto(315, 324, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP, Lado::Direita, '0')
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 381, sacado.SacadoAvalista.NomeAvalista)
        .Literal(389, QString(NumeroDosArquivosComTresDigitos() % NumeroDaRemessa(remessa)));
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

void TVEVaBancoSafraBradesco::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    if (cabecalho.Inteiro(77, 79) != numeroDoSafra)
        throw ErroDeBoleto(Boleto().NomeArqRetorno + " não é um arquivo de retorno do Safra");
    LerCabecalho400(retorno, 392, 394);
    const QString codigo = cabecalho.Aparado(27, 40);
    const QString agencia = codigo.mid(3, 1) + codigo.left(3);
    const QString conta = codigo.mid(6, TamanhoConta);
    const bool temDetalhe = retorno.Linhas().size() > 2;
    const TVEVaPessoa tipo = temDetalhe && retorno.Linhas()[1].Inteiro(2, 3) == 1 ? pFisica : pJuridica;

    TVEVaCedente& cedente = retorno.Cedente();
    if (!retorno.CopiaCedente()) {
        if (codigo != AjustarZeros(cedente.CodigoCedente, 14))
            throw ErroDeBoleto("Código da Empresa do arquivo inválido.");
        if (!MesmoNumero(agencia, cedente.Agencia()) || !MesmoNumero(conta, cedente.Conta()))
            throw ErroDeBoleto("Agencia/Conta do arquivo inválida.");
    } else {
        if (temDetalhe)
            retorno.CopiarInscricao(tipo, retorno.Linhas()[1].Texto(4, 17));
        cedente.CodigoCedente = codigo;
        cedente.Nome = cabecalho.Aparado(47, 76);
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.ContaDigito = codigo.mid(13, 1);
    }
    cedente.TipoInscricao = tipo;
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoSafraBradesco::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha,
                                            TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalheDoEstiloBradesco);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    titulo.SetCarteira(linha.Texto(108, 108));
    titulo.SetNossoNumero(linha.Texto(63, 71));
    if (linha.Inteiro(105, 107) > 0)
        retorno.AnotarMotivo(titulo, linha.Texto(105, 107));
}

void TVEVaBancoSafraBradesco::LerRetorno240(Retorno& retorno) const
{
    TVEVaBancoClass::LerRetorno240(retorno);
}

} // namespace velvora::boleto
