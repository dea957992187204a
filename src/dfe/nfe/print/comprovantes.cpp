// The sheets that show an event and the giving up of a range of numbers.
#include "base/datas.h"
#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/nfe/print/comum.h"
#include "dfe/nfe/print/leiautes.h"
#include "dfe/print/formulario.h"

namespace velvora::nfe {

using namespace report;
using namespace dfe::formulario;

namespace {

QString NomeDoAmbiente(TdfeTipoAmbiente ambiente)
{
    return ambiente == taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
}

// A status of zero means that no answer is recorded, and the field stays blank. Otherwise code and
// reason are joined, as in "135 - " followed by the reason.
QString Situacao(int cStat, const QString& motivo)
{
    return cStat == 0 ? QString() : QString::number(cStat) + " - " + motivo;
}

// The frame shared by both sheets. The constructor sets the header and footer, Campos, Texto and
// Acrescentar then add framed sections in the order of the calls, and Concluir closes the
// document, so it has to come last.
class Comprovante {
public:
    Comprovante(const QString& titulo, const QString& assunto, const OpcoesDoDANFE& opcoes) : folhas_(Folha(opcoes))
    {
        // The header is drawn once into a band of its own. The lambda below keeps a copy of it,
        // because this local is gone by the time the pages are composed; the credit line is
        // captured by value for the same reason.
        Band cabecalho = Quadro(Largura());
        const QRectF caixa(0, 0, Largura(), 20);
        cabecalho.Field(caixa, {});
        cabecalho.Picture({1.5, 1.5, 24, 17}, CarregarLogo(opcoes));
        // The logo ends at 25.5, so 27 is kept free on the left, and the same on the right to keep
        // the title centred on the sheet. In the box of 20 the title takes 1.5 to 10 and the
        // explanation 11 to 19.
        cabecalho.Text(caixa.adjusted(27, 1.5, -27, -10), titulo, Letra(15).Bold().Center().Middle());
        cabecalho.Text(caixa.adjusted(27, 11, -27, -1),
                       "Não possui valor fiscal: simples representação " + assunto +
                           ".\nCONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.",
                       Letra(8.5).Center());
        folhas_.header = [cabecalho](Band& topo, PageNumber) { topo.Append(cabecalho); };
        folhas_.footer = [credito = Juntar({Credito(opcoes), opcoes.Usuario}, " - ")](Band& rodape, PageNumber) {
            Assinatura(rodape, credito);
        };
    }

    // Asks a fresh band for the width, so sections are as wide as the sheet that the options
    // chose. The constructor can already use it because folhas_ is initialized before its body
    // runs.
    double Largura() const { return folhas_.NewBand().width(); }
    void Acrescentar(const Band& quadro) { folhas_.Add(quadro); }
    Document Concluir(const QString& titulo) { return folhas_.Finish(titulo); }

    // The outer vector holds the rows and each inner one the fields of a row from left to right.
    void Campos(const QString& titulo, const std::vector<std::vector<FormField>>& linhas)
    {
        Band quadro = Secao(Largura(), titulo);
        for (const std::vector<FormField>& campos : linhas)
            Linha(quadro, campos);
        folhas_.Add(quadro);
    }

    // The size of the letters is given in points; alturaMinima reserves room for the paragraph
    // even when the text is short.
    void Texto(const QString& titulo, const QString& texto, double pontos, double alturaMinima = 0)
    {
        Band quadro = Secao(Largura(), titulo);
        Paragrafo(quadro, texto, Letra(pontos), alturaMinima);
        folhas_.Add(quadro);
    }

private:
    Paginator folhas_;
};

// Reads the note's data out of the access key by position, so chave must be the bare 44 digits:
// year at 2, month at 4, model at 20, series at 22 and number at 25. A key that begins with 352403
// gives "03/24" as month and year. Past the end of a shorter text mid() returns an empty string,
// and those fields stay blank.
Band QuadroDaNota(const QString& chave, double largura)
{
    constexpr double kLarguraDaChave = 92, kAlturaDasBarras = 13;
    Band quadro = Secao(largura, "NOTA FISCAL ELETRÔNICA - NF-e");
    const double topo = quadro.height();
    const double resto = largura - kLarguraDaChave;
    // Set before Fields, which takes its style for the values from the band's form.
    quadro.form.value = Letra(11).Middle();
    quadro.Fields({0, topo, resto, kAlturaDasBarras + kAlturaDaLinha},
                  {Centrado("MODELO", chave.mid(20, 2), 18), Centrado("SÉRIE", chave.mid(22, 3), 18),
                   Centrado("NÚMERO", FormatarNumeroDocumentoFiscal(chave.mid(25, 9))),
                   Centrado("MÊS / ANO DA EMISSÃO", chave.mid(4, 2) + '/' + chave.mid(2, 2))});
    // The bars and the printed key stand in a column 92 wide on the right. Their heights add up to
    // that of the fields on the left, so both sides end on the same line.
    Barras(quadro, {resto, topo, kLarguraDaChave, kAlturaDasBarras}, chave);
    quadro.Field({resto, topo + kAlturaDasBarras, kLarguraDaChave, kAlturaDaLinha}, "CHAVE DE ACESSO",
                 FormatarChaveAcesso(chave), Letra(9).Bold().Center().Bottom());
    return quadro;
}

// One party to the note as Mostrar needs it. The address is a reference and not a copy, so the
// note that owns it has to outlive this object.
struct Parte {
    QString nome, documento, IE;
    const TEndereco& endereco;
};

void Mostrar(Comprovante& folha, const QString& titulo, const Parte& parte)
{
    const TEndereco& endereco = parte.endereco;
    // The last field of each of the three rows is 42 wide, which lines them up as one column at
    // the right edge. A postal code of zero is shown as blank.
    folha.Campos(titulo, {{{"NOME / RAZÃO SOCIAL", parte.nome}, Centrado("CNPJ / CPF", parte.documento, 42)},
                          {{"ENDEREÇO", Juntar({endereco.xLgr, endereco.nro, endereco.xCpl}, ", ")},
                           {"BAIRRO / DISTRITO", endereco.xBairro, 56},
                           Centrado("CEP", endereco.CEP == 0 ? QString() : FormatarCEP(endereco.CEP), 42)},
                          {{"MUNICÍPIO", MaiusculoSemAcento(endereco.xMun)},
                           Centrado("FONE / FAX", FormatarFone(endereco.fone), 46),
                           Centrado("UF", endereco.UF, 10),
                           Centrado("INSCRIÇÃO ESTADUAL", parte.IE, 42)}});
}

} // namespace

// Needs only the event: nota may be null, and the sheet then goes without the two sections on the
// parties. What identifies the note is read from the event's access key.
Document DesenharEvento(const TEventoDoLote& evento, const TNFe* nota, const Impressao& opcoes)
{
    const TInfEvento& pedido = evento.InfEvento;
    const TRetInfEvento& registro = evento.RetInfEvento;
    Comprovante folha(TInfEvento::DescricaoTipoEvento(pedido.tpEvento), "do evento indicado abaixo", opcoes.comuns);
    // Stripped to digits first because QuadroDaNota cuts the key by fixed positions, and a prefix
    // or spaces would shift every field.
    folha.Acrescentar(QuadroDaNota(SomenteNumeros(pedido.chNFe), folha.Largura()));
    folha.Campos("EVENTO", {{Centrado("ÓRGÃO", QString::number(pedido.Orgao()), 22),
                             {"AMBIENTE", NomeDoAmbiente(pedido.tpAmb)},
                             Centrado("DATA E HORA DO EVENTO", FormatarDataHora(pedido.dhEvento), 42)},
                            {Centrado("EVENTO", pedido.TipoEvento(), 22),
                             {"DESCRIÇÃO DO EVENTO", pedido.DescEvento()},
                             Centrado("SEQUÊNCIA DO EVENTO", QString::number(pedido.nSeqEvento), 36),
                             Centrado("VERSÃO DO EVENTO", pedido.versaoEvento, 42)},
                            {{"STATUS", Situacao(registro.cStat, registro.xMotivo)},
                             Centrado("PROTOCOLO", registro.nProt, 36),
                             Centrado("DATA E HORA DO REGISTRO", FormatarDataHora(registro.dhRegEvento), 42)}});
    if (nota) {
        // Built for the printed name and the formatted documents. The addresses come from nota
        // itself, which lives longer than the temporary Parte that refers to them.
        const DadosDoDANFE dados(*nota, opcoes);
        Mostrar(folha, "EMITENTE", {dados.Emitente.XNome, dados.Emitente.CNPJ, nota->Emit.IE, nota->Emit.EnderEmit});
        Mostrar(folha, "DESTINATÁRIO / REMETENTE",
                {nota->Dest.xNome, dados.Destinatario.CNPJCPF, nota->Dest.IE, nota->Dest.EnderDest});
    }

    const TDetEvento& detalhes = pedido.detEvento;
    // A correction letter prints its conditions of use and the correction. Another event prints
    // its justification if it has one, and otherwise no text section.
    if (pedido.tpEvento == teCCe) {
        // Puts the numbered conditions on separate lines: "com: I - a; II - b" becomes "com:", " I
        // - a;" and " II - b". The semicolons stay here, whereas ComQuebras in the correction
        // below replaces them.
        folha.Texto("CONDIÇÕES DE USO",
                    CondicaoDeUso(detalhes.xCondUso).replace("com: I", "com:\n I").replace(";", ";\n"), 9);
        folha.Texto("CORREÇÃO", ComQuebras(detalhes.xCorrecao), 11, 60);
    } else if (!detalhes.xJust.isEmpty()) {
        folha.Texto("JUSTIFICATIVA", detalhes.xJust, 11, 30);
    }
    return folha.Concluir("Eventos Nota Fiscal Eletrônica");
}

// Describes a range of numbers and not a note, so there is no key or barcode. The request comes
// first and the answer after it, whose status is blank while cStat is zero.
Document DesenharInutilizacao(const TRetInutNFe& inutilizacao, const OpcoesDoDANFE& opcoes)
{
    // Gives the first and last number the same format as the number on a note's own sheet.
    const auto numero = [](int valor) { return FormatarNumeroDocumentoFiscal(QString::number(valor)); };
    Comprovante folha("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-e", "da inutilização indicada abaixo", opcoes);
    folha.Campos("NUMERAÇÃO INUTILIZADA", {{Centrado("CNPJ", FormatarCNPJ(inutilizacao.CNPJ), 42),
                                            Centrado("ANO", QString::number(inutilizacao.ano)),
                                            Centrado("MODELO", QString::number(inutilizacao.Modelo)),
                                            Centrado("SÉRIE", QString::number(inutilizacao.Serie)),
                                            Centrado("NÚMERO INICIAL", numero(inutilizacao.nNFIni), 36),
                                            Centrado("NÚMERO FINAL", numero(inutilizacao.nNFFin), 42)},
                                           {{"IDENTIFICAÇÃO DO PEDIDO", SomenteNumeros(inutilizacao.Id)}}});
    folha.Campos("REGISTRO NA SEFAZ",
                 {{Centrado("UF", CodigoParaUF(inutilizacao.cUF), 14),
                   {"AMBIENTE", NomeDoAmbiente(inutilizacao.tpAmb)},
                   Centrado("VERSÃO", inutilizacao.versao, 36),
                   Centrado("VERSÃO DO APLICATIVO", inutilizacao.verAplic, 42)},
                  {{"STATUS", Situacao(inutilizacao.cStat, inutilizacao.xMotivo)},
                   Centrado("PROTOCOLO", inutilizacao.nProt, 36),
                   Centrado("DATA E HORA DO REGISTRO", FormatarDataHora(inutilizacao.dhRecbto), 42)}});
    // Printed even when the text is empty, unlike the justification of an event; the section keeps
    // its minimum height of 30.
    folha.Texto("JUSTIFICATIVA", inutilizacao.xJust, 11, 30);
    return folha.Concluir("Inutilização de Numeração");
}

} // namespace velvora::nfe
