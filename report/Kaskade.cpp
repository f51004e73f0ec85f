/*
 * Copies the thirteen time figures of a TOEE one by one into the chart's TKaskade, with no
 * arithmetic.
 */
#include "report/Kaskade.h"

#include "calc/OEEUnit.h"

TKaskade KaskadeAus(const TOEE& Figuren) {
    TKaskade K;
    K.Kalender = Figuren.Kalenderzeit;
    K.PlanNichtProd = Figuren.Nichtproduktionszeit;
    K.Auftrag = Figuren.Auftragszeit;
    K.Betrieb = Figuren.Betriebszeit;
    K.Unterbrechungen = Figuren.Unterbrechungszeit;
    K.Stoerungen = Figuren.Stoerzeit;
    K.Ruesten = Figuren.Ruestzeit;
    K.Produktion = Figuren.Produktionszeit;
    K.Nutzen = Figuren.Nutzungszeit;
    K.Stockungen = Figuren.Stockungsverlustzeit;
    K.Geschwindigkeit = Figuren.Geschwindigkeitsverlustzeit;
    K.Qualitaet = Figuren.Ausschusszeit;
    K.Gutmenge = Figuren.Gutmengenzeit;
    return K;
}
