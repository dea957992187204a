/*
 * Turns one title, its issuer and its bank into the finished texts that the printed parts draw.
 * The constructor asks the bank layout for what differs from bank to bank, such as the bar code,
 * and forms names, addresses, dates and amounts with the helpers above it. Some members are built
 * from others, so the assignments there follow an order. Tax numbers and postal codes are
 * punctuated only when they are bare digits of a known length.
 */
#include "boleto/print/dados_do_boleto.h"

#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/numeros.h"
#include "boleto/boleto.h"
#include "boleto/codigo_de_barras.h"

namespace velvora::boleto {
namespace {

constexpr Codificado<TVEVaPessoa> rotulosDeInscricao[] = {
    {pFisica, "CPF: "}, {pJuridica, "CNPJ: "}, {pOutras, "DOC.: "}};

bool SoDigitos(const QString& texto, std::initializer_list<qsizetype> tamanhos)
{
    // Both tests count: "123.456.789-01" has 14 characters, the length of a bare CNPJ, and only
    // the digit test keeps it from being formatted a second time.
    return std::ranges::find(tamanhos, texto.size()) != tamanhos.end() &&
           std::ranges::all_of(texto, [](QChar c) { return c.isDigit(); });
}

QString Identificar(const QString& nome, TVEVaPessoa pessoa, const QString& inscricao)
{
    return nome + " - " + CodigoDe(rotulosDeInscricao, pessoa) + DocumentoImpresso(inscricao);
}

QString Endereco(const Participante& quem)
{
    // An empty Complemento leaves a trailing space after the join, which simplified() removes:
    // "Rua A", "10" and "" give "Rua A 10".
    const QString rua = QStringList{quem.Logradouro, quem.Numero, quem.Complemento}.join(' ').simplified();
    return rua + " - " + quem.Bairro + ", " + quem.Cidade + " / " + quem.UF + " - " + CepImpresso(quem.CEP);
}

QString Endereco(const TVEVaCedente& cedente)
{
    const QStringList partes{cedente.Logradouro, cedente.NumeroRes, cedente.Complemento,     cedente.Bairro,
                             cedente.Cidade,     cedente.UF,        CepImpresso(cedente.CEP)};
    return partes.join(' ').simplified();
}

QString Avalista(const TVEVaSacadoAvalista& avalista)
{
    // The name alone decides: without it the text stays empty, whatever the other fields hold, and
    // AcrescentarPagador then gives the guarantor a lower strip.
    if (avalista.NomeAvalista.isEmpty())
        return {};
    return Identificar(avalista.NomeAvalista, avalista.Pessoa, avalista.CNPJCPF) + "\n" + Endereco(avalista);
}

QString Instrucoes(const TVEVaBoleto& boleto, const TVEVaTitulo& titulo)
{
    // Works on a copy, because the title is const and the standard messages are put into the list
    // that is passed.
    QStringList linhas = titulo.Mensagem;
    boleto.AdicionarMensagensPadroes(titulo, linhas);
    return linhas.join('\n');
}

} // namespace

QString DocumentoImpresso(const QString& inscricao)
{
    return SoDigitos(inscricao, {11, 14}) ? FormatarCNPJouCPF(inscricao) : inscricao;
}

QString CepImpresso(const QString& cep)
{
    return SoDigitos(cep, {8}) ? FormatarCEP(cep) : cep;
}

// Keeps a reference to the title, not a copy, so the title must outlive this object; the parts
// still read fields such as NomeSacado through it.
DadosDoBoleto::DadosDoBoleto(const TVEVaBoleto& boleto, const TVEVaTitulo& titulo, const QImage& logo)
    : titulo(titulo), logo(logo)
{
    const TVEVaBanco& layout = boleto.Banco;
    // A check digit of 10 or more has no single figure and prints as "X": bank 001 with digit 9
    // gives "001-9", with digit 10 "001-X".
    banco = layout->NumeroComTresDigitos() + "-" + (layout->Digito >= 10 ? "X" : QString::number(layout->Digito));
    codigoBarras = layout->MontarCodigoBarras(titulo);
    // Derived from codigoBarras, so it must come after it.
    linhaDigitavel = MontarLinhaDigitavel(codigoBarras);
    codigoDoBeneficiario = layout->MontarCampoCodigoCedente(titulo);
    nossoNumero = layout->MontarCampoNossoNumero(titulo);
    carteira = layout->MontarCampoCarteira(titulo);
    orientacoes = layout->OrientacoesBanco.join('\n');

    beneficiario = Identificar(boleto.Cedente.Nome, boleto.Cedente.TipoInscricao, boleto.Cedente.CNPJCPF());
    enderecoDoBeneficiario = Endereco(boleto.Cedente);
    enderecoDoPagador = Endereco(titulo.Sacado);
    inscricaoDoPagador = DocumentoImpresso(titulo.Sacado.CNPJCPF);
    avalista = Avalista(titulo.Sacado.SacadoAvalista);

    // Set before processamento, which falls back on it when the title has no valid processing
    // date.
    hoje = FormatarData(boleto.Agora().date());
    vencimento = FormatarData(titulo.Vencimento);
    dataDoDocumento = FormatarData(titulo.DataDocumento);
    processamento = titulo.DataProcessamento.isValid() ? FormatarData(titulo.DataProcessamento) : hoje;
    valor = FormatarMilhar(titulo.ValorDocumento);
    aceite = titulo.Aceite == atSim ? "S" : "N";
    instrucoes = Instrucoes(boleto, titulo);
}

} // namespace velvora::boleto
