// The one description of infCte, which the writer and the reader both run (see dfe/xml/leiaute.h).
// Each file of this folder describes a stretch of the layout.
#pragma once

#include "dfe/cte/escritor.h"
#include "dfe/localidade.h"
#include "dfe/validadores.h"
#include "dfe/xml/atalhos.h"

namespace velvora::cte {

/// A field's ID, "#046", and "#02" in the groups whose numbering starts again. It is held in place, since every
/// field that is read or written names one.
class IdDeCampo {
public:
    IdDeCampo(int numero, int largura);
    operator QByteArrayView() const { return {texto_, tamanho_}; }

private:
    char texto_[16];
    qsizetype tamanho_ = 0;
};

inline IdDeCampo IdDoCampo(int numero, int largura = 3)
{
    return {numero, largura};
}

/// The layout whose types the reader knows (TiposDoCTe); another is read by its fields' forms alone.
inline constexpr double kVersaoComTipos = 3.00;

/// A Leiaute that knows which document it serves, with short forms for the commonest kinds of field.
class LeiauteCTe : public Leiaute {
public:
    LeiauteCTe(const Leiaute& leiaute, const TCTe& cte, const OpcoesDoEscritor& opcoes)
        : Leiaute(leiaute), CTe(cte), Opcoes(opcoes)
    {
    }

    const TCTe& CTe;
    const OpcoesDoEscritor& Opcoes;

    double Versao() const { return CTe.infCTe.versao; }
    bool EhCTe() const { return CTe.ide.modelo == kModeloCTe; }
    bool EhCTeOS() const { return CTe.ide.modelo == kModeloCTeOS; }
    bool EmHomologacao() const { return CTe.ide.tpAmb == taHomologacao; }
    /// The digits of a rated quantity, which layout 3.00 takes with three decimals.
    int DigitosDoRateio() const { return Versao() >= 3 ? 6 : 5; }
    /// A telephone's digits, 6 to 14 from layout 3.00 and 7 to 12 before.
    void Fone(TextoFixo id, QString& fone) const;

    /// Like Se, these limit only what is written: the reader takes whatever it finds.
    LeiauteCTe Se(bool condicao) const { return {Leiaute::Se(condicao), CTe, Opcoes}; }
    LeiauteCTe SoFilhos() const { return {Leiaute::SoFilhos(), CTe, Opcoes}; }
    LeiauteCTe Desde300() const { return Se(Versao() >= 3); }
    LeiauteCTe AntesDe300() const { return Se(Versao() < 3); }
    LeiauteCTe Em200() const { return Se(Versao() == 2); }
    LeiauteCTe SoCTe() const { return Se(EhCTe()); }
    LeiauteCTe SoCTeOS() const { return Se(EhCTeOS()); }

    Conferencia<QString> Texto(TextoFixo id, const Tags& tag, int minimo, int maximo, Ocorrencia ocorrencia,
                               QString& valor, TextoFixo rotulo) const
    {
        return Campo(tcStr, id, tag, minimo, maximo, ocorrencia, valor, rotulo);
    }
    void Dinheiro(TextoFixo id, QByteArrayView tag, Ocorrencia ocorrencia, Currency& valor, TextoFixo rotulo,
                  int maximo = 15) const
    {
        Campo(tcDe2, id, tag, 1, maximo, ocorrencia, valor, rotulo);
    }
    void Dinheiro(TextoFixo id, QByteArrayView tag, NumeroOpcional<Currency>& valor, TextoFixo rotulo,
                  int maximo = 15) const
    {
        Numero(tcDe2, id, tag, 1, maximo, valor, rotulo);
    }

    /// An optional number, written when it is not zero or when the document read had it. Reading notes whether
    /// it had.
    template <class T>
    void Numero(TdfeTipoCampo tipo, TextoFixo id, QByteArrayView tag, int minimo, int maximo, NumeroOpcional<T>& numero,
                TextoFixo rotulo) const
    {
        if (!Lendo()) {
            Campo(tipo, id, tag, minimo, maximo, ObrigatorioSe(numero.lido), numero.valor, rotulo);
            return;
        }
        std::optional<T> lido;
        Campo(tipo, id, tag, minimo, maximo, Opcional, lido, rotulo);
        numero.valor = lido.value_or(T{});
        numero.lido = lido.has_value();
    }
    void Data(TextoFixo id, QByteArrayView tag, Ocorrencia ocorrencia, QDate& data, TextoFixo rotulo) const
    {
        Campo(tcDat, id, tag, 10, 10, ocorrencia, data, rotulo);
    }
    /// Two digits each for hours, minutes and seconds, midnight included.
    void Hora(TextoFixo id, QByteArrayView tag, QTime& hora, TextoFixo rotulo) const;
    /// A date-time with the offset of the issuer's state from layout 3.00, without one before.
    void Momento(TextoFixo id, QByteArrayView tag, QDateTime& momento, TextoFixo rotulo) const;
    /// A state's abbreviation, checked when it is written.
    void UF(TextoFixo id, QByteArrayView tag, QString& uf, TextoFixo rotulo = "Sigla da UF") const;
    /// 44 digits, whose check digit is tested when there are any.
    void Chave(TextoFixo id, const Tags& tag, QString& chave, TextoFixo rotulo,
               TextoFixo rotuloDaConferencia = "Chave de acesso das NF-e referenciadas",
               TdfeTipoCampo tipo = tcEsp) const;

    /// A group that the layout makes optional, and every field inside it. A document built here has it when
    /// `escrito` holds and, with `seTiver`, something inside it has a value; a document read has it when it had it,
    /// however empty. Reading notes whether it had.
    bool GrupoOpcional(QByteArrayView tag, TextoFixo id, bool& lido, std::invocable auto campos, bool escrito,
                       bool seTiver = false) const
    {
        const bool achado = Leiaute::Se(escrito || lido).SeTiver(seTiver && !lido).Grupo(tag, id, campos);
        if (Lendo())
            lido = achado;
        return achado;
    }

    /// A mandatory enumeration whose codes have `tamanho` characters.
    void Codigo(TextoFixo id, QByteArrayView tag, ComCodigo auto& valor, TextoFixo rotulo, int tamanho = 1) const
    {
        Campo(tcStr, id, tag, tamanho, tamanho, Obrigatorio, valor, rotulo);
    }

    /// Makes elements that the reader takes by hand, or that the model does not keep, known at this place, as
    /// Leiaute does; reading a CT-e of the layout that has types, each of them and every group below it is held to
    /// its type all the same, so that a value kept nowhere is refused where it is not of its type.
    void Conhecer(const Tags& tags) const;

    /// A list's alert when it has more items than the layout allows; `maximo` as the layout writes it ("02").
    void Maximo(TextoFixo id, QByteArrayView tag, size_t itens, size_t limite, TextoFixo rotulo,
                const QString& maximo = {}) const;
};

enum class TipoDeEndereco { Parte, Emitente, Ferrovia };

/// The fields of an address, whose IDs run on from `primeiro`.
void DescreverEndereco(const LeiauteCTe& xml, int primeiro, TEndereco& endereco, TipoDeEndereco tipo, int largura = 3);

/// The types that the layout 3.00 gives the CT-e's and its modes' elements, and the CT-e OS's and its road mode's,
/// which the reader holds each value to: each kind apart, since a group of one name takes other codes in each
/// (the CT-e OS's ide takes tpServ 6 to 8, the CT-e's 0 to 4).
const dfe::TiposDoLeiaute& TiposDoCTe();
const dfe::TiposDoLeiaute& TiposDoCTeOS();

void DescreverInfCte(const LeiauteCTe& xml, TCTe& cte);

void DescreverIde(const LeiauteCTe& xml, TIde& ide);
void DescreverCompl(const LeiauteCTe& xml, TCompl& compl_);
void DescreverPartes(const LeiauteCTe& xml, TCTe& cte);
void DescreverToma4(const LeiauteCTe& xml, TParte& toma4);
void DescreverIndicador(const LeiauteCTe& xml, TextoFixo id, QByteArrayView tag, TIndicador& indicador,
                        TextoFixo rotulo);
void DescreverValores(const LeiauteCTe& xml, TCTe& cte);
void DescreverNormal(const LeiauteCTe& xml, TCTe& cte);
void DescreverDocumentos(const LeiauteCTe& xml, TInfDoc& infDoc);
void DescreverModal(const LeiauteCTe& xml, TInfCTeNorm& normal);
void DescreverAnexos(const LeiauteCTe& xml, TCTe& cte);

} // namespace velvora::cte
