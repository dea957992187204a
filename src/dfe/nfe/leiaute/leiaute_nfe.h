// The one description of infNFe, which the writer and the reader both run (see dfe/xml/leiaute.h).
// Each file of this folder describes a stretch of the layout.
#pragma once

#include "dfe/localidade.h"
#include "dfe/nfe/escritor.h"
#include "dfe/xml/atalhos.h"

namespace velvora::nfe {

/// A Leiaute that knows which note it serves, with short forms for the commonest kinds of field.
class LeiauteNFe : public Leiaute {
public:
    LeiauteNFe(const Leiaute& leiaute, const TNFe& nota, const OpcoesDoEscritor& opcoes)
        : Leiaute(leiaute), Nota(nota), Opcoes(opcoes)
    {
    }
    /// Of a Leiaute made for it (by Se, say), which it takes over rather than share.
    LeiauteNFe(Leiaute&& leiaute, const TNFe& nota, const OpcoesDoEscritor& opcoes)
        : Leiaute(std::move(leiaute)), Nota(nota), Opcoes(opcoes)
    {
    }

    const TNFe& Nota;
    const OpcoesDoEscritor& Opcoes;

    double Versao() const { return Nota.infNFe.Versao; }
    bool EhNFe() const { return Nota.Ide.modelo == kModeloNFe; }
    bool EhNFCe() const { return Nota.Ide.modelo == kModeloNFCe; }
    bool EmHomologacao() const { return Nota.Ide.tpAmb == taHomologacao; }

    /// Like Se, these limit only what is written: the reader takes whatever it finds.
    LeiauteNFe Se(bool condicao) const { return {Leiaute::Se(condicao), Nota, Opcoes}; }
    LeiauteNFe Desde(double versao) const { return Se(Versao() >= versao); }
    LeiauteNFe AntesDe(double versao) const { return Se(Versao() < versao); }

    void Dinheiro(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, Currency& valor, TextoFixo rotulo) const;
    /// A percentage: two decimals, and four from layout 3.10.
    void Aliquota(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, Currency& valor, TextoFixo rotulo) const;
    void Data(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, QDate& data, TextoFixo rotulo) const;
    /// A state's abbreviation, checked when it is written.
    void UF(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, QString& uf, TextoFixo rotulo = "Sigla da UF") const;
    void Chave(TextoFixo id, const Tags& tag, QString& chave, TextoFixo rotulo) const;

    /// A mandatory enumeration whose codes have `tamanho` characters.
    void Codigo(TextoFixo id, const Tags& tag, ComCodigo auto& valor, TextoFixo rotulo, int tamanho = 1) const
    {
        Campo(tcStr, id, tag, tamanho, tamanho, Obrigatorio, valor, rotulo);
    }
};

/// The types that the note's layout `versao` gives its elements, which its readers hold each value to: 3.10's for a
/// note of 3.10, 4.00's for one of 4.00. None for an older layout, whose notes are read by their fields' forms alone.
const dfe::TiposDoLeiaute* TiposDaNFe(double versao);

void DescreverInfNFe(const LeiauteNFe& xml, TNFe& nota);

void DescreverIde(const LeiauteNFe& xml, TIde& ide);
void DescreverPartes(const LeiauteNFe& xml, TNFe& nota);
void DescreverProduto(const LeiauteNFe& xml, TProd& produto);
void DescreverImpostos(const LeiauteNFe& xml, TDet& item);
void DescreverICMS(const LeiauteNFe& xml, TICMS& icms);
void DescreverTotal(const LeiauteNFe& xml, TTotal& total);
void DescreverTransporte(const LeiauteNFe& xml, TTransp& transporte);
void DescreverPagamento(const LeiauteNFe& xml, TNFe& nota);
void DescreverAdicionais(const LeiauteNFe& xml, TNFe& nota);

} // namespace velvora::nfe
